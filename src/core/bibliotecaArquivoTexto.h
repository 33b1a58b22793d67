// bibliotecaArquivoTexto.h - the program's text files: whole files, appended lines, the shared text file
// written line by line, single-line edits, and the fiscal text files with their EAD signature line.
//
// Texts come in as the program's UTF-8 and go to disk in the Windows code page (Windows-1252). File names are
// Windows paths ("C:\Mervan\Log\x.txt"), opened through CaminhoReal. A whole file is written to a temporary
// file beside it and then renamed over it, so a failure leaves the old file as it was.
#pragma once
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace core {

// Host form of the shared text file; exists while that file is open.
class TFBibliotecaArquivoTexto : public TForm {
public:
    explicit TFBibliotecaArquivoTexto(TComponent* AOwner);
    ~TFBibliotecaArquivoTexto() override;
};

extern TFBibliotecaArquivoTexto* FBibliotecaArquivoTexto;

// Whole files and appends -------------------------------------------------------------------------------

// The bytes as the whole file, or nothing: a temporary file beside it takes its name at the end (a device such
// as a printer port is written straight). Raises Exception with the reason.
void Arquivo_GravarInteiro(const std::string& arquivo, const std::string& bytes);

// Creates or overwrites the file with exactly the text. On failure: error box "Falha ao gravar \"file\".",
// an empty line and the translated reason (500 x 220); with terminar the program is told to terminate; false.
bool ArquivoTexto_Salvar(const std::string& arquivo, const std::string& texto, bool terminar);

// Appends the text (and a line break when asked), creating the file when missing. Errors are raised.
bool ArquivoTexto_Adicionar(const std::string& arquivo, const std::string& texto, bool quebraLinha);

// Creates or overwrites the file with every line, each followed by a line break. On failure: error box
// "Aconteceu um erro durante a gravação do texto." with the translated reason; terminar as above; false.
bool ArquivoTexto_SalvarLista(TForm* dono, const std::string& arquivo, const std::vector<std::string>& linhas,
                              bool terminar);

// Writes the text, ending it with "\r\n" when it does not end so, and with assinar appends the EAD line.
// True when written and, when asked, signed. mensagem shows the outcome; blocoDeNotas offers to open the file.
// A write error shows its box (with mensagem) and is raised to the caller.
bool ArquivoFiscal_Salvar(const std::string& arquivo, const std::string& texto, bool mensagem, bool assinar,
                          bool blocoDeNotas);

// ArquivoFiscal_Salvar without signature and without the offer to open the file.
bool ArquivoTexto_SalvarMsg(const std::string& arquivo, const std::string& texto, bool mensagem);

// The shared text file (one at a time) ---------------------------------------------------------------------

// Creates the host form when missing and opens the file new. Failure: the error box, false.
bool ArquivoTexto_Abrir(const std::string& arquivo);
// Appends a record whose field "Linha" is the text (the table needs a text field "Linha").
void ArquivoTexto_VtLinhaAdd(TVirtualTable& tabela, const std::string& texto);
// Writes every "Linha" from the first record, a line break after each but the last.
bool ArquivoTexto_VtGravar(TVirtualTable& tabela);
// Writes the text to the shared file, with a line break or flushed without one. Failure: the box, false.
bool ArquivoTexto_Escrever(const std::string& texto, bool quebraLinha);
// Closes the shared file (it then takes its name) and frees the host form. Failure: the box, false.
bool ArquivoTexto_Fechar();

// Single-line edits: the file is read and written whole in its own encoding; lines count from 1. --------
// A line number outside the file raises EListError.

// The lines of the file, split at \r\n, \n or \r, as UTF-8. Errors are raised.
std::vector<std::string> ArquivoTexto_LerLinhas(const std::string& arquivo);
bool ArquivoTexto_ExcluirLinha(const std::string& arquivo, int linha);
// The first line holding the text (letter case counts); linha is -1 when none does.
bool ArquivoTexto_LocalizarLinha(const std::string& arquivo, const std::string& texto, int& linha);
bool ArquivoTexto_SubstituirNaLinha(const std::string& arquivo, int linha, const std::string& antigo,
                                    const std::string& novo);
bool ArquivoTexto_RemoverUltimaLinha(const std::string& arquivo);

// Signature ----------------------------------------------------------------------------------------------
// The EAD line is "EAD" and the 256 hexadecimal digits of the RSA signature (1024-bit key) of the file's MD5
// digest, appended as the file's last line without a line break after it.

// Station setting naming the private key file (PEM), and its default: outside the program folder.
inline constexpr const char* kArquivoTexto_EadChaveValor = "ArquivoFiscal_ChavePrivada";
inline constexpr const char* kArquivoTexto_EadChavePadrao = "C:\\Mervan\\OpenSSL\\chave.pem";
// The key file in force (Windows path).
std::string ArquivoTexto_EadChave();

// Appends the EAD line to a fiscal text file and checks it; false (with its box) when the key is missing or
// unusable or the check fails, the file then left unsigned.
bool ArquivoTexto_EadAssinar(const std::string& arquivo);
// Signs again: removes the last line when it is an EAD line, then ArquivoTexto_EadAssinar.
bool ArquivoTexto_AssinarEad(const std::string& arquivo);
// True when the file's last line is an EAD line that the key's public half verifies over the rest.
bool ArquivoTexto_EadConferir(const std::string& arquivo);
// The two numbers of the installation's key, modulus and private exponent, each as 256 upper-case hexadecimal
// digits; false (both empty) when the key is missing or not an RSA key of 1024 bits.
bool ArquivoTexto_EadChaveNumeros(std::string& pModulo, std::string& pExpoente);
// True when the line is "EAD" followed by exactly 256 hexadecimal digits.
bool ArquivoTexto_LinhaEad(const std::string& linha);

} // namespace core
