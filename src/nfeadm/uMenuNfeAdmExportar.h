// uMenuNfeAdmExportar.h - the files the administration screen writes: the XML and the PDF (DANFE or CF-e
// extract) of the ticked documents into a chosen folder, the XML also packed and e-mailed; the list written as a
// CSV file; the voided number ranges written to a spreadsheet and opened. The documents are rebuilt from their
// stored XML in an NF-e holder (or a SAT holder); nothing is written to the database. No widget: the screen asks
// the questions, calls these and shows their answer.
#pragma once
#include "core/bibliotecaArray.h"
#include "core/bibliotecaMoldura.h"
#include "nfeadm/uFrmMenuNfeAdm.h"
#include "nfeadm/uMenuNfeAdmEnvio.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace core {
class TArquivoCsv;
}

namespace nfe {
class TFBibliotecaACBrNFe;
}

namespace nfeadm {

class TMenuNfeAdmLista;

inline constexpr const char* cMsgExportarSemPasta = "É necessário selecionar uma pasta!";
inline constexpr const char* cMsgExportarAbrirPasta = "Deseja abrir a pasta?";
inline constexpr const char* cMsgExportarSatErro = "Erro ao instanciar o SAT: ";
inline constexpr const char* cMsgExportarNotaIlegivel = "Erro ao abrir o xml da nota nº ";
inline constexpr const char* cMsgCsvGravado = "Arquivo foi gravado com sucesso!";
inline constexpr const char* cXmlPacoteNome = "Xml.zip";
inline constexpr const char* cXmlEmailAssunto = "XML exportados";
inline constexpr const char* cAguardeCsv = "Gerando arquivo CSV";
inline constexpr const char* cAguardeExcel = "Gerando arquivo Excel";
inline constexpr core::TCaixa cCaixaExportar{500, 220};
inline constexpr core::TCaixa cCaixaAbrirPasta{400, 220};
inline constexpr core::TCaixa cCaixaCsv{300, 220};

// ---------------------------------------------------------------- XML and PDF of the ticked documents

enum class TMenuNfeAdmArquivo { Xml, Pdf };

// The checks of an export before anything is written: nothing ticked, the folder blank after trimming, then a
// selection with no row the export takes (NF-e mode: no authorised XML; SAT mode, PDF: no sent CF-e).
TMenuNfeAdmAviso MenuNfeAdm_ExportarAviso(const TMenuNfeAdmLista& pLista, TFrmMenuNfeAdm_Tela pTela,
                                          TMenuNfeAdmArquivo pArquivo, const std::string& pPasta);

// What one export wrote.
struct TMenuNfeAdmExportacao {
    std::vector<std::string> Arquivos;  // the files written, in order (Windows paths)
    bool Parou = false;                 // a document could not be loaded or written: the export ends there
    std::string Erro;                   // the failure to tell (that document, the SAT holder, a copy)
    int Quantidade() const { return int(Arquivos.size()); }
    // Whether the screen goes on to the e-mail or the folder question.
    bool Concluiu() const { return !Parou && Erro.empty() && !Arquivos.empty(); }
};

// The packing folder of an export started at pAgora: the temporary folder, "Xml " and "yyyy-mm-dd HHMMSS".
std::string MenuNfeAdm_XmlPastaPacote(TDateTime pAgora);
// The failure of the row whose document could not be read or written (the files before it stay).
std::string MenuNfeAdm_ExportarNotaIlegivel(const std::string& pNumero);
// The accountant's e-mail of the first ticked row (the address the e-mail question starts from).
std::string MenuNfeAdm_XmlEmailInicial(TDataSet& CdsNota01);

// Every ticked row the mode takes, from the first, written into pPasta: NF-e mode the authorised ones by the NF-e
// service (pHost), SAT mode every one by a SAT holder of the store. With pPastaPacote the folder is created and
// each file is copied into it as well. The list comes back with its filter and its current record.
TMenuNfeAdmExportacao MenuNfeAdm_XmlExportar(TForm* pTela, nfe::TFBibliotecaACBrNFe* pHost, TIBCConnection& pConexao,
                                             TDataSet& CdsNota01, TFrmMenuNfeAdm_Tela pModo, const std::string& pPasta,
                                             const std::string& pPastaPacote, const std::string& pLoja);
// The packing folder's files packed into "Xml.zip" in pPasta (an archive left there before is replaced), sent to
// pEmail with the subject "XML exportados" and the archive deleted again, sent or not. True when it was sent;
// the archiver and the sending routine tell their own failures.
bool MenuNfeAdm_XmlEnviar(TForm* pTela, TIBCConnection& pConexao, const std::string& pPasta,
                          const std::string& pPastaPacote, const std::string& pEmail);
// The message after a send.
std::string MenuNfeAdm_XmlEnviadoMensagem(const std::string& pEmail);

// Every ticked row with a document, from the first, written as a PDF into pPasta: in SAT mode the extract of a
// sent CF-e, in NF-e mode the DANFE of an authorised NF-e or NFC-e; the other rows are skipped. The list comes
// back with its filter and its current record.
TMenuNfeAdmExportacao MenuNfeAdm_PdfExportar(TForm* pTela, nfe::TFBibliotecaACBrNFe* pHost, TIBCConnection& pConexao,
                                             TDataSet& CdsNota01, TFrmMenuNfeAdm_Tela pModo, const std::string& pPasta,
                                             const std::string& pLoja);

// The folder opened in the desktop's file manager.
bool MenuNfeAdm_PastaAbrir(const std::string& pPasta);

// ---------------------------------------------------------------- CSV of the list

// The working fields of the list that the CSV leaves out.
const core::TDynamicStringArray& MenuNfeAdm_CsvCamposOcultos();
// The list into the open file: a header of the remaining fields' labels and one line per row of the current
// filter; the working fields shown again whatever happens. A write error is raised.
void MenuNfeAdm_CsvExportar(core::TArquivoCsv& pArquivo, TVirtualTable& CdsNota01);

// ---------------------------------------------------------------- voided ranges to the spreadsheet

// The voided ranges of the last search in a new workbook, shown to the user: the title pTitulo, the store and
// the period of the search when it had them, the ranges two rows further down. False, with nothing written, when
// there are none, or when the spreadsheet routines failed (told by them).
bool MenuNfeAdm_InutilizadosExcel(TMenuNfeAdmLista& pLista, const std::string& pTitulo);

} // namespace nfeadm
