#pragma once
// What the program asks of the toolkit through the environment, which the toolkit reads once when
// it starts: set before the start and taken back afterwards, so that programs started from here
// (the help reader, a browser, a media file's program) start as the user would start them.
//
// The program draws nothing with the graphics library for 3D drawing (GL). Left to itself, the
// toolkit loads it at start to choose its visuals, and with it the system's GL driver: on a
// machine without a graphics card that driver (a software renderer with a compiler) takes some
// 50 MiB of resident memory for nothing. GDK_GL=disable leaves it unloaded; a value the user set
// is kept.

class CToolkitEnvironment {
public:
    // Sets the values; called before the toolkit starts (the application object's constructor).
    CToolkitEnvironment();
    // Takes back what the constructor set; called once the toolkit has started.
    void Restore();

private:
    bool m_bGlSet = false;
};
