#pragma once
// For the host's tests: the demo's termination of Daniel (contract 51)
// through the command, on a Firebird demo database of its own, with the
// plug-ins loaded (the test's TAVIREL_PLUGINS_DIR names their folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "nHostEmTeste_U.h"
#include "nHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace host::teste {

class TnHostRescisaoDemo : public ::testing::Test, protected TnHostEmTeste {
 protected:
  TnHostRescisaoDemo() {
    setenv("TAVIREL_PLUGIN_DIR", TAVIREL_PLUGINS_DIR, 1);
    // A copy of the run's demo template, which `tavirel db init --demo` made
    // (nModeloDemoTeste_U.h): the same database, without the half minute
    // each case spent making its own.
    banco_ = *fw::teste::BancoDemoTemporario(fw::teste::kFirebird);
  }
  ~TnHostRescisaoDemo() override { unsetenv("TAVIREL_PLUGIN_DIR"); }
  void Sql(const std::string& sql) { fw::TnDMConexao::Conectar(banco_)->Executar(sql); }
  // "value;" of every column of every row.
  std::string Linha(const std::string& sql) {
    auto ds = fw::TnDMConexao::Conectar(banco_)->Abrir(sql);
    std::string s;
    for (ds->First(); !ds->Eof(); ds->Next())
      for (int i = 0; i < ds->FieldCount(); ++i) s += ds->Fields(i).ComoString() + ";";
    return s;
  }
  // The module's action on Daniel's normal termination, in 2025's competences.
  int Acao(const std::string& acao) {
    return Tavirel({"action", "TnRuvDMRescisao", acao, "CODIGOEMPRESA=1", "CODIGOFUNCCONTR=51", "COMPLEMENTAR=1",
                    "--company", "1", "--compet-from", "01/2025", "--compet-to", "12/2025"});
  }
};

}  // namespace host::teste
