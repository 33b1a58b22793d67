#include "plataforma/vcl/Graphics.h"
#include <QImageReader>
#include <QString>

TColor ColorToRGB(TColor c)
{
    if ((std::uint32_t(c) & 0xFF000000u) != 0xFF000000u)
        return c & 0x00FFFFFF;
    // Classic desktop values, so that a colour derived from a system colour is the same on every station.
    static const TColor tabela[] = {
        0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,  // 0..7
        0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0,  // 8..15
        0xA0A0A0, 0x6D6D6D, 0x000000, 0x544E43, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,  // 16..23
        0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0,            // 24..30
    };
    const unsigned n = std::uint32_t(c) & 0xFFu;
    return n < sizeof tabela / sizeof tabela[0] ? tabela[n] : 0;
}

void TFont::Assign(const TFont& f)
{
    m_nome = f.m_nome;
    m_tamanho = f.m_tamanho;
    m_estilo = f.m_estilo;
    m_cor = f.m_cor;
    Mudou();
}

void TPicture::LoadFromFile(const std::string& caminho)
{
    QImageReader leitor(QString::fromStdString(caminho));
    QImage img = leitor.read();
    if (img.isNull())
        throw Exception("Não foi possível abrir a imagem \"" + caminho + "\": " + leitor.errorString().toStdString());
    Assign(img);
}

void TPicture::SaveToFile(const std::string& caminho) const
{
    if (!m_img.save(QString::fromStdString(caminho)))
        throw Exception("Não foi possível gravar a imagem \"" + caminho + "\"");
}
