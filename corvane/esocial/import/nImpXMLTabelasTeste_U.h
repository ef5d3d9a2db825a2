#pragma once
// For the import's tests: every table an import run writes (the event, staged
// and relation tables, the admissions and the run's log), details first, so
// that a test can start from empty tables whatever the demo database holds.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <cstdint>
#include <string>
#include <vector>

#include "nRuvOImpXMLExecutar_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nData_U.h"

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

// The tables an admission's write gives a contract its rows in, the contract last.
inline const std::vector<std::string>& TabelasDoContratoGravado() {
  static const std::vector<std::string> tabelas{
      "DEPENDENTE",   "FUNCSALARIO", "FUNCESCALA", "FUNCLOCAL", "FUNCCARGO",     "FUNCLOCALCTB",  "FUNCSEGUROPROP",
      "FUNCSEGURO",   "PERIODOAQUIS", "FUNCLEGAIS", "FUNCCTPS", "FUNCADICIONAL", "FUNCSINDICATO", "FUNCCONTRATO"};
  return tabelas;
}

// The contract and every row the write gave it.
inline void ApagarContratoGravado(fw::TnDMConexao& conexao, int empresa, std::int64_t contrato) {
  for (const std::string& tabela : TabelasDoContratoGravado())
    fw::ExecutarSQLDireto(conexao, "DELETE FROM " + tabela + " WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                          fw::TnParametros{}
                              .Adicionar("E", fw::TnValor(static_cast<std::int16_t>(empresa)))
                              .Adicionar("C", fw::TnValor(static_cast<std::int32_t>(contrato))));
}

// The admissions the demo database wrote from its own import, persons
// included, so that a test writes the sample workers from nothing. Run
// before the import's tables are emptied (their CPFs come from them).
inline void ApagarAdmissoesGravadasDaDemo(fw::TnDMConexao& conexao) {
  const char* kPessoas =
      "SELECT P.CODIGOFUNCPESSOA FROM FUNCPESSOA P WHERE REPLACE(REPLACE(P.CPFFUNC, '.', ''), '-', '') IN "
      "(SELECT I.CPF FROM IMPXML I WHERE I.ADMISSAO = 4)";
  auto contratos = conexao.Abrir(std::string("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR FROM FUNCCONTRATO "
                                             "WHERE CODIGOFUNCPESSOA IN (") + kPessoas + ")");
  for (contratos->First(); !contratos->Eof(); contratos->Next())
    ApagarContratoGravado(conexao, contratos->FieldByName("CODIGOEMPRESA").ComoInteger(),
                          contratos->FieldByName("CODIGOFUNCCONTR").ComoInt64());
  fw::ExecutarSQLDireto(conexao, std::string("DELETE FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA IN (") + kPessoas + ")");
}

// The sample event files (testdata/) imported for the company; the run's
// messages.
inline std::string ImportarAmostrasDeTeste(fw::TnDMConexao& conexao, int codigoEmpresa) {
  const char* raiz = std::getenv("TAVIREL_SOURCE_DIR");
  fw::TnAviso avisos;
  TnRuvOImpXMLExecutar importador(conexao);
  importador.SetCodigoEmpresa(codigoEmpresa)
      ->SetOrigem(kOrigemArquivosLocal)
      ->SetDiretorio((std::filesystem::path(raiz ? raiz : ".") / "corvane/esocial/import/testdata").string())
      ->SetAvisos(avisos)
      ->Executar();
  return avisos.ObterMensagensEmString("\n");
}

// A transaction of the registry (a table of the other library, written by
// its columns): the company's event in a status, with its receipt or none.
inline void InserirTransacaoTeste(fw::TnDMConexao& conexao, int empresa, std::int64_t codigo, const char* evento,
                                  int status, const char* recibo = nullptr) {
  fw::ExecutarSQLDireto(conexao,
                        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, "
                        "DATAHORALCTO, CODIGOUSUARIO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO, RECIBO) "
                        "VALUES (:E, :C, 1, :DATA, :DATAHORA, 0, :EVENTO, 1, :STATUS, 2, 1, :RECIBO)",
                        fw::TnParametros{}
                            .Adicionar("E", fw::TnValor(empresa))
                            .Adicionar("C", fw::TnValor(codigo))
                            .Adicionar("DATA", fw::TnValor(fw::TnData::Hoje()))
                            .Adicionar("DATAHORA", fw::TnValor(fw::TnDataHora::Agora()))
                            .Adicionar("EVENTO", fw::TnValor(evento))
                            .Adicionar("STATUS", fw::TnValor(status))
                            .Tipado("RECIBO", recibo ? fw::TnValor(recibo) : fw::TnValor(), fw::TnTipoCampo::String));
}

}  // namespace corvane
