// Pastas.h - where the schema, upgrade and demo files of a database come from.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace esquema {

struct Pastas {
    std::filesystem::path esquema;       // *.sql of version 1, in file-name order
    std::filesystem::path atualizacoes;  // NNNN_*.sql, each one version
    std::filesystem::path demo;          // *.sql of the demo data
};

// The folders under <raiz>/db.
Pastas Pastas_De(const std::filesystem::path& raiz);

// The source tree: MERVAN_SOURCE_DIR when set, else the tree this program was built from.
std::filesystem::path Pastas_RaizDoFonte();

// The *.sql files of a folder in file-name order; none when the folder is missing.
std::vector<std::filesystem::path> Pastas_Scripts(const std::filesystem::path& pasta);

struct Atualizacao {
    int versao = 0;
    std::filesystem::path arquivo;
};

// The upgrade files of a folder by version. A file that does not start with digits and '_', a
// version below 2 (version 1 is the whole schema folder) or two files of one version throw EEsquema.
std::vector<Atualizacao> Pastas_Atualizacoes(const std::filesystem::path& pasta);

// SHA-256 in hex over the names and contents of every file the folders hold: a database made
// from them can be reused while this stays the same.
std::string Pastas_Impressao(const Pastas& p);

} // namespace esquema
