// Biblioteca.Microsoft.Word.cpp
#include "core/Biblioteca.Microsoft.Word.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaWindows.h"
#include "estado/LojaParametros.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>

namespace core {

// Fills a word-processor document from a list of "tag=value" strings and then shows, prints or
// saves it. Open loads the file, ReplaceTagToValue substitutes the tags, and DocPreview or
// DocPrint ends the cycle by releasing both document and application, so a further use starts with
// Open again. The free functions at the end build the list that ReplaceTagToValue takes apart.
TDovrWord::TDovrWord() : vWordApp(std::make_unique<escritorio::TWordApplication>()) {}

TDovrWord::~TDovrWord() = default;

void TDovrWord::Liberar()
{
    // The document goes first, while the application that produced it still exists.
    vDoc.reset();
    vWordApp.reset();
}

void TDovrWord::Open(TDovrWordFormaDeAbrir pFormaDeAbrir, const std::string& pArquivoNome)
{
    vArquivoNome = pArquivoNome;
    // Liberar leaves no application behind, so a new one is created here; this lets one object
    // serve several documents in turn.
    vWordApp = std::make_unique<escritorio::TWordApplication>();
    const std::string real = CaminhoReal(pArquivoNome);
    vDoc = pFormaDeAbrir == tOpen ? vWordApp->DocumentsOpen(real) : vWordApp->DocumentsAdd(real);
}

void TDovrWord::ReplaceTagToValue(const TDynamicStringArray& pListTagAndValue)
{
    if (!vDoc)
        throw escritorio::EDocumento("Nenhum documento aberto.");
    for (const std::string& par : pListTagAndValue) {
        // Only the first "=" separates, so a value may contain "=" but a tag may not: "<X>=a=b"
        // gives tag "<X>" and value "a=b". Entries without "=" are skipped.
        const auto igual = par.find('=');
        if (igual == std::string::npos)
            continue;
        const std::string tag = par.substr(0, igual);
        std::string valor = par.substr(igual + 1);
        // Values of tags starting with "<Movi01List." keep their leading and trailing spaces; all
        // others are trimmed.
        if (tag.rfind("<Movi01List.", 0) != 0)
            valor = Trim(valor);
        vDoc->Substituir(tag, valor, false, vCrNovoParagrafo);
    }
}

void TDovrWord::SaveAs(const std::string& pArquivo)
{
    if (!vDoc)
        throw escritorio::EDocumento("Nenhum documento aberto.");
    vDoc->SaveAs(CaminhoReal(pArquivo));
}

// Saved as a file of its own under the temporary folder (the template stays as it is) and opened by the
// desktop's word processor.
void TDovrWord::Mostrar()
{
    const QString pasta = QString::fromStdString(CaminhoReal(Pasta_LogTemp()));
    // The copies shown on an earlier day are done with; without this the folder would keep every contract.
    Arquivo_ApagarAntigos(Pasta_LogTemp(), "*_??????.docx");
    QString base = QFileInfo(QString::fromStdString(CaminhoReal(vArquivoNome))).completeBaseName();
    if (base.isEmpty())
        base = "Documento";
    QTemporaryFile reserva(QDir(pasta).filePath(base + "_XXXXXX.docx"));
    // The file must outlive this local object, since the desktop opens it after the method has
    // returned.
    reserva.setAutoRemove(false);
    if (!reserva.open())
        throw escritorio::EDocumento("Não foi possível criar um arquivo em \"" + Pasta_LogTemp() + "\".");
    const std::string arquivo = reserva.fileName().toStdString();
    // Opening has already created the file under a unique name, such as "Contrato_a1B2c3.docx" for
    // "Contrato.docx"; the handle is closed before SaveAs writes to that name.
    reserva.close();
    vDoc->SaveAs(arquivo);
    vWordApp->Visible = true;
    Windows_AbrirUrl(QUrl::fromLocalFile(QString::fromStdString(arquivo)).toString().toStdString());
}

void TDovrWord::DocPreview()
{
    if (!vDoc)
        throw escritorio::EDocumento("Nenhum documento aberto.");
    Mostrar();
    Liberar();
}

// A negative count only shows the message and leaves the document open for another attempt. Zero
// prints nothing but still releases it.
void TDovrWord::DocPrint(TForm* pChamadoPeloForm, int pQtCopias)
{
    if (pQtCopias < 0) {
        Msg_InformacaoForm(pChamadoPeloForm, "Não foi selecionada a quantidade a ser impresso!", cCaixaPadrao);
        return;
    }
    if (!vDoc)
        throw escritorio::EDocumento("Nenhum documento aberto.");
    // When PrintOut returns false, the document is shown on the desktop instead.
    if (pQtCopias > 0 && !vDoc->PrintOut(pQtCopias, CaminhoReal(Pasta_LogTemp())))
        Mostrar();
    Liberar();
}

void Word_AdicionaTag(TDynamicStringArray& pLista, const std::string& pTag, const std::string& pValor)
{
    ArrayAdicionaString(pLista, pTag + "=" + pValor);
}

void Word_AdicionaTagsLoja(TDynamicStringArray& pLista, const std::string& pCodLoja)
{
    const estado::TLojaParametros& l = estado::loja;
    const int k = estado::Loja_Indice(pCodLoja);
    std::string endereco = l.vLoja01_ENDERECO[k];
    if (!l.vLoja01_BAIRRO[k].empty())
        endereco += " " + l.vLoja01_BAIRRO[k];
    if (!l.vLoja01_NUMERO[k].empty())
        endereco += " " + l.vLoja01_NUMERO[k];
    // City and state are appended unconditionally, while district, number and CEP bring their own
    // leading space only when filled, so an empty one leaves no gap.
    endereco += " " + l.vLoja01_CIDADE[k] + "-" + l.vLoja01_UF[k];
    if (!l.vLoja01_CEP[k].empty())
        endereco += " CEP " + FormataCep(l.vLoja01_CEP[k]);

    Word_AdicionaTag(pLista, "<LOJA01.CODLOJA>", pCodLoja);
    Word_AdicionaTag(pLista, "<LOJA01.DESCLOJA>", l.vLoja01_DESCLOJA[k]);
    Word_AdicionaTag(pLista, "<LOJA01.RAZAO_SOCIAL>", l.vLoja01_RAZAO_SOCIAL[k]);
    Word_AdicionaTag(pLista, "<LOJA01.CNPJ>", FormataCnpj(l.vLoja01_CNPJ[k]));
    Word_AdicionaTag(pLista, "<LOJA01.FONE>", FormataTelefone(l.vLoja01_TELEFONE[k], false));
    Word_AdicionaTag(pLista, "<LOJA01.ENDERECO>", endereco);
    Word_AdicionaTag(pLista, "<LOJA01.EMAIL>", l.vLoja01_EMAIL[k]);
}

} // namespace core
