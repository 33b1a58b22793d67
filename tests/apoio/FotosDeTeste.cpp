#include "apoio/FotosDeTeste.h"
#include "plataforma/dados/ibc.h"
#include <QBuffer>
#include <QImage>

std::string JpegDeTeste(int largura, int altura)
{
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG");
    return bytes.toStdString();
}

void GravarCadFoto(TIBCConnection& conexao, int id, const std::string& tabela, const std::string& chave,
                   const std::string& bytes)
{
    TIBCQuery q(conexao);
    q.SQL("insert into CAD_FOTO (ID, TABELA, VALORCHAVE, FOTO) values (:ID, :TABELA, :CHAVE, :FOTO)");
    q.ParamByName("ID").AsInteger(id);
    q.ParamByName("TABELA").AsString(tabela);
    q.ParamByName("CHAVE").AsString(chave);
    q.ParamByName("FOTO").AsBlob(bytes);
    q.ExecSQL();
}
