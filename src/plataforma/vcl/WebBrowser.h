// WebBrowser.h - a view of an HTML page (the message dialog's rich texts).
#pragma once
#include "plataforma/vcl/Controls.h"
#include <string>

class TWebBrowser : public TWinControl {
public:
    explicit TWebBrowser(TComponent* AOwner);
    // "about:blank" empties the view; a local file path or file: address shows that file.
    void Navigate(const std::string& url);
    // The page shown, as written.
    std::string Html() const { return m_html; }
    void Html(const std::string& pagina);
    // The text of the page without its tags, as the user reads it.
    std::string TextoVisivel() const;

private:
    std::string m_html;
};
