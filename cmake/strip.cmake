# Run when installing stripped (cpack, cmake --install --strip), after strip: the compilers'
# .comment and .note sections of the program and the modules go too, as Debian's packaging
# tools remove them. kravalon_elf lists the installed files, relative to the prefix.
if(CMAKE_INSTALL_DO_STRIP AND kravalon_objcopy)
  foreach(f IN LISTS kravalon_elf)
    set(cesta "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${f}")
    execute_process(COMMAND "${kravalon_objcopy}" --remove-section=.comment --remove-section=.note "${cesta}"
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "objcopy could not remove .comment from ${cesta}")
    endif()
  endforeach()
endif()
