~~ A bare SELECT as an untaken branch is skipped only to its line end: its
~~ WHEN is then read as the outer SELECT's, and its END closes the outer one.
x = 2
select
  when x = 1 then select
    when 1 then say 'inner read as outer'
  end
  when x = 2 then say 'two'
end
