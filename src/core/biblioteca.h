// biblioteca.h - the core's everyday routines: the order number of the day, the off-line folders, barcode
// normalisation, the busy cursor, small text and date formatters, the pictures of CAD_FOTO and the store
// logo, string lists and XML element text.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <string>

class TIBCTransaction;
class TIBCQuery;
class TIBCStoredProc;
class TVirtualTable;
class TImage;
class TComponent;
class TStrings;

namespace core {

// The station's off-line folders of the working day (Windows paths); "" until Pasta_LogOffline runs.
extern std::string vPastaOffline_Mes;
extern std::string vPastaOffline_Dia;
// The computer's date when DataComputador_Guardar last ran.
extern TDateTime vDataComputador;

// The main data module's components these routines use; the module sets them at its creation and clears them
// when the last one goes. Unset or answering null: as without a main data module (no table, no picture, the
// order number not drawn).
extern std::function<TIBCStoredProc*()> Pedido_SpGeraPedido;
extern std::function<TVirtualTable*()> Acesso_Param01ModuloTabela;  // cdsParam01_Modulo
extern std::function<TIBCQuery*()> Cad_Foto_Consulta;
// The SQL of the main data module's CAD_FOTO query, which Cad_Foto_Abrir extends.
extern std::string vSqlCadFoto;

// ---- order number of the day (from the station's store vCfg_LOJA and the working date vDataHoje)

// Last digit of the year of vDataHoje ("6" for 2026).
std::string Pedido_ChaveAno();
// Day of the year of vDataHoje, 1 January = 1, without leading zeros.
std::string Pedido_ChaveDiaDoAno();
// The same two keys of a given day.
std::string Pedido_ChaveAnoDe(TDateTime dia);
std::string Pedido_ChaveDiaDoAnoDe(TDateTime dia);
// A program without login has no working date (the follow-up program sets this at its start): the day's
// order keys and reads then take the computer's date.
extern bool vSemDataDeTrabalho;
// The working date vDataHoje, or the computer's date under vSemDataDeTrabalho.
TDateTime Data_DeTrabalho();
// Store code + year digit + day of the year in three digits ("16036": store 1, 5 February 2026).
std::string Pedido_ChaveDoDia();
// The same for a given store and day.
std::string Pedido_ChaveDoDia(const std::string& loja, TDateTime dia);

// How long Pedido_GerarNumero keeps asking while the database refuses, and the pause between attempts.
inline constexpr int PEDIDO_GERAR_LIMITE_MS = 5000;
inline constexpr int PEDIDO_GERAR_PAUSA_MS = 50;

// The next order number of the day key from GER_NUMERO: inside tr when given (the save that uses it), else
// on the main connection. A refusal (locked row, lost connection) is asked again every 50 ms; after about
// 5 s the error box says so and the answer is false.
bool Pedido_GerarNumero(std::string& numero, TIBCTransaction* tr = nullptr);
// Calls of GER_NUMERO refused and asked again in this run, by either stack (a till's figures under load).
extern long vGerNumero_Recusas;

// ---- folders and dates

// Builds and creates "<program folder>\Log\Off-line\<server-database>\YYYY-MM\DD" of vDataHoje and keeps the
// month and day folders in vPastaOffline_Mes and vPastaOffline_Dia.
void Pasta_LogOffline();
// The folder name of a connection: server + "-" when there is a server, then the database path, without
// "\Mervan.gdb", with ":", "\" and "/" turned into "-".
std::string Pasta_LogOfflineNome(const std::string& servidor, const std::string& banco);

// vDataComputador := the computer's current date.
void DataComputador_Guardar();

// Days from inicio to fim, both counted; 0 when inicio is later.
int Data_QtdeDias(TDateTime inicio, TDateTime fim);
// vDataHoje as "yyyymmdd".
std::string Data_TrabalhoAAAAMMDD();

// ---- module parameters

// The row of the in-memory module parameters (DMMaster->cdsParam01_Modulo) whose name is exactly pModulo:
// valor := its value, and true when it is switched on ("S"). Without a row, valor is empty and only the
// loyalty module of the profile "ZUV" counts as on.
bool Acesso_Param01Modulo(const std::string& pModulo, std::string& valor);

// ---- barcode, cursor, texts

// The typed code trimmed. With vPar_DesabilitarValidacaoDeEAN every blank is removed and that is the answer;
// otherwise a code that is not a non-zero number becomes "" (with mostrarMensagem, after the error box).
std::string CodBarras_Normalizar(const std::string& codigo, bool mostrarMensagem);

// The hourglass (true) or the default cursor over the whole program.
void Cursor_Espera(bool ligado);
// The same with the cursor of database work.
void Cursor_EsperaSql(bool ligado);
// The hourglass for the life of a scope.
struct TCursorEspera {
    TCursorEspera() { Cursor_Espera(true); }
    ~TCursorEspera() { Cursor_Espera(false); }
    TCursorEspera(const TCursorEspera&) = delete;
    TCursorEspera& operator=(const TCursorEspera&) = delete;
};

// The trimmed text with "0" in front up to the length; a longer text whole.
std::string Str_ZerosAEsquerda(const std::string& texto, int tamanho);
// The trimmed text filled with the character up to the length, in front for lado "E", behind otherwise;
// then cut to the length. Lengths count characters.
std::string Str_Completar(const std::string& preenchimento, int tamanho, const std::string& texto,
                          const std::string& lado);
// The text without ( ) * + , - . / : and "\" (and without blanks with semBrancos), trimmed.
std::string Str_SemPontuacao(const std::string& texto, bool semBrancos);

// ---- pictures of CAD_FOTO (found by owner table and key) and the store logo

// Opens pQuery on the pictures of the table (upper-cased) and key, ordered by Id, all rows fetched; a blank
// table or key leaves its condition out. Without the table CAD_FOTO (vDbTemCad_Foto) nothing is done and
// the answer is true. False when the read failed (the SQL error box has been shown).
bool Cad_Foto_Abrir(TIBCQuery& pQuery, const std::string& pTabela, const std::string& pValorChave);
// Shows the first picture of the table and key (DMMaster->Cad_Foto) in the image, without placeholder or
// warning. True, also without the table or without a picture; false only when the read failed.
bool Cad_Foto_Carregar(TComponent* pIgnorado, TImage* pImage, const std::string& pTabela,
                       const std::string& pValorChave);
// Exports the first picture of the table and key to pArquivo as JPEG. A file already there is kept and
// answers true at once. False without the table or without a picture; a failed write leaves no file.
bool Cad_Foto_SalvarArquivo(TIBCQuery& pQuery, std::string& pArquivo, const std::string& pTabela,
                            const std::string& pValorChave);

// Shows the logo of the store (table "LOJA01") in the image, as Cad_Foto_Carregar.
bool Loja01_LogomarcaCarregar(TComponent* pIgnorado, TImage* pImage, const std::string& pLoja);
// The store's logo file in the day's off-line folder, vPastaOffline_Dia\LogomarcaLj<store>.jpg, exported
// once (the folder made when missing); true when the file exists afterwards. A store code that is not made
// of digits alone, or a day folder not yet known (Pasta_LogOffline), names no file: false, pArquivo empty.
bool Loja01_LogomarcaArquivo(TComponent* pIgnorado, std::string& pArquivo, const std::string& pLoja);

// ---- string lists and XML text

// Adds the text as a new line, as the code page holds it (a character it lacks becomes "?").
void Lista_AdicionarLinha(TStrings& pLista, const std::string& pTexto);
// Adds every line of the source to the target in order, each as Lista_AdicionarLinha adds it; with pLimpar
// the target is emptied first. The source may be the target itself.
void Lista_CopiarLinhas(const TStrings& pOrigem, TStrings& pDestino, bool pLimpar);
// The piece from the first "<name>" to the end of the first "</name>", wherever it occurs in the text,
// becomes "<name>" + content + "</name>". A text without both tags, or with the closing one first, stays.
void Xml_TagSubstituir(std::string& pXml, const std::string& pTag, const std::string& pConteudo);

} // namespace core
