#pragma once
// For the import's tests: every table an import run writes (the event, staged
// and relation tables, the admissions and the run's log), details first, so
// that a test can start from empty tables whatever the demo database holds.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "nRuvOImpXMLExecutar_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nAviso_U.h"

namespace corvane {

inline std::vector<std::string> TabelasGravadasPelaImportacao() {
  std::vector<std::string> tabelas{"LOGEXECIMPORTACAOXMLMSG", "LOGEXECIMPORTACAOXMLARQUIVO", "LOGEXECIMPORTACAOXML"};
  for (const fw::TnTabelaDef& t : fw::TnDicionario::Instancia()->Tabelas()) {
    const bool evento = t.nome.size() > 4 && t.nome.rfind("XML", 0) == 0 && std::isdigit(static_cast<unsigned char>(t.nome[3]));
    if (evento || t.nome.rfind("IMPXML", 0) == 0) tabelas.push_back(t.nome);
  }
  // An event's own table (the one with the run) after its groups.
  std::stable_partition(tabelas.begin(), tabelas.end(), [](const std::string& nome) {
    return !fw::TnDicionario::Instancia()->PegarTabela(nome).Coluna("SEQIMPORTACAO");
  });
  return tabelas;
}

// The sample event files (testdata/) imported for the company; the run's
// messages.
inline std::string ImportarAmostrasDeTeste(fw::TnDMConexao& conexao, int codigoEmpresa) {
  const char* raiz = std::getenv("TAVIREL_SOURCE_DIR");
  fw::TnAviso avisos;
  TnRuvOImpXMLExecutar importador(conexao);
  importador.SetCodigoEmpresa(codigoEmpresa)
      ->SetOrigem(kOrigemArquivosLocal)
      ->SetDiretorio((std::filesystem::path(raiz ? raiz : ".") / "esocial/import/testdata").string())
      ->SetAvisos(avisos)
      ->Executar();
  return avisos.ObterMensagensEmString("\n");
}

}  // namespace corvane
