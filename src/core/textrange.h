#pragma once

// A stretch of a pane's text: positions count the characters of RichTextView::text(), a line
// break as its two characters CR LF.
struct TextRange {
    int start = 0;
    int length = 0;
};
