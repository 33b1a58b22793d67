// bibliotecaCsv.h - semicolon-separated files for spreadsheets, and the WhatsApp web send link.
//
// One CSV file at a time: Csv_Abre, fields and Csv_GravaLinha (or one Csv_ExportaDataSet), Csv_Fecha. The line
// being assembled is process-wide. The file is written in the Windows code page with CR LF line ends; it takes
// its name at Csv_Fecha, so a file left unclosed (an error on the way) replaces nothing.
// Fields are separated by ";". A field holding ";", a double quote or a line break is put between double
// quotes with its quotes doubled; a text that a spreadsheet would read as a formula ("=", "+", "-", "@" first,
// other than a negative number) gets a "'" in front, as leading zeros do in a dataset's text columns.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <memory>
#include <string>

class QSaveFile;

namespace core {

// The text file the CSV routines write.
class TArquivoCsv {
public:
    TArquivoCsv();
    ~TArquivoCsv();
    TArquivoCsv(const TArquivoCsv&) = delete;
    TArquivoCsv& operator=(const TArquivoCsv&) = delete;

    bool Aberto() const { return static_cast<bool>(m_arquivo); }
    // The file's name as the program keeps it (a Windows path).
    const std::string& Nome() const { return m_nome; }

    // A new file under the name, replacing the one before (unfinished) when there was one; false when it
    // cannot be created.
    bool Criar(const std::string& pNome);
    // The bytes as they are; a write error or a closed file raises Exception.
    void Escrever(const std::string& pBytes);
    // Flushes and gives the file its name; a failure (or a file not open) raises Exception and leaves no file
    // behind.
    void Fechar();

private:
    std::unique_ptr<QSaveFile> m_arquivo;
    std::string m_nome;
};

// Opens the file for writing, the current line empty. An empty name asks for one (filter "Excel (Csv)|*.Csv");
// ".CSV" is appended unless the name ends in ".csv" in any case. False, without a message, when the dialog is
// cancelled or the file cannot be created. pConfirmar makes Csv_Fecha say that the file was written.
bool Csv_Abre(TForm* pForm, TArquivoCsv& pArquivo, std::string& pArquivoNome, bool pConfirmar);

// A field on the current line; an empty first field is written as one blank.
void Csv_AdicionaTexto(const std::string& pTexto);
void Csv_AdicionaTextos(const std::string& pTexto1, const std::string& pTexto2);
// The number truncated to pCasas decimals, "," as decimal separator, no thousands separator, shortest form.
// Negative decimals: the error box, nothing appended.
void Csv_AdicionaNumero(int pCasas, double pValor);
// "dd/mm/yyyy", or "dd/mm/yyyy hh:mm" when the value has a time part.
void Csv_AdicionaData(TDateTime pValor);
void Csv_AdicionaRotuloData(const std::string& pRotulo, TDateTime pValor);
// Writes the current line and starts a new one. Write errors are raised.
bool Csv_GravaLinha(TArquivoCsv& pArquivo);
// Header of the visible fields' labels, then one line per record from the first; the dataset's position comes
// back. The last two arguments are not read.
bool Csv_ExportaDataSet(TArquivoCsv& pArquivo, TDataSet& pDataSet, bool pNaoUsado1 = false,
                        bool pNaoUsado2 = false);
// Writes a line still being assembled, then closes the file under its name; a write error is raised. With the
// confirmation of Csv_Abre, "Arquivo foi gravado com sucesso!" on the form.
bool Csv_Fecha(TForm* pForm, TArquivoCsv& pArquivo);

// Opens the WhatsApp web send page in the desktop's browser with the phone ("55" and its digits) and the text;
// true when the page was asked for. The host is the station setting "WhatsApp_Servidor".
bool WhatsApp_AbreConversa(const std::string& pTelefone, const std::string& pTexto);

} // namespace core
