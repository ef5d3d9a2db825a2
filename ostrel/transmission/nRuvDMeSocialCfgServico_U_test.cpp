#include "nRuvDMeSocialCfgServico_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nUtileSocialCfgServico_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nRuvDMeSocialCfgServico_U_test {

using namespace fw;
namespace {

class CfgServicoTeste : public teste::TnTesteModulo {
 protected:
  TnRuvDMeSocialCfgServico& Cfg() { return Abrir<TnRuvDMeSocialCfgServico>("TnRuvDMeSocialCfgServico"); }
  static bool Habilitada(TnDMClientDataSet& dm, TnDataSetAction acao) { return dm.ActionHabilitada(acao); }
};

// The row is only edited: the insert and delete actions are off, edit is on.
TEST_P(CfgServicoTeste, LinhaUnicaSoSeAltera) {
  TnRuvDMeSocialCfgServico& dm = Cfg();
  EXPECT_FALSE(Habilitada(dm, TnDataSetAction::Insert));
  EXPECT_FALSE(Habilitada(dm, TnDataSetAction::Delete));
  EXPECT_TRUE(Habilitada(dm, TnDataSetAction::Edit));
  EXPECT_EQ(dm.nClientDataSet().RecordCount(), 1);
}

// The detail-log switch shows only on an installation for internal use
// (EXTERNO("EHUSOINTERNO",[])), read as each screen opens.
TEST_P(CfgServicoTeste, DetalhamentoDeLogSoNoUsoInterno) {
  for (const bool interno : {false, true}) {
    SCOPED_TRACE(interno);
    ModosHost(Contexto()).opcoes.usoInterno = interno;
    TnRuvDMeSocialCfgServico& dm = Cfg();
    EXPECT_EQ(dm.EstadoCampo("GRAVARLOGDETALHE").visible, interno);
    EXPECT_TRUE(dm.EstadoCampo("ATIVO").visible);
    // Typed on a face that does not hide it, the hidden switch is refused.
    const std::string erro = Erro(dm, [&] {
      dm.nClientDataSet().Edit();
      Digitar(dm, {{"GRAVARLOGDETALHE", "1"}});
      dm.nClientDataSet().Post();
    });
    EXPECT_EQ(erro, interno ? "" : "GRAVARLOGDETALHE: O campo Gravar Detalhamento de Log não pode ser alterado");
    if (dm.nClientDataSet().EmEdicao()) dm.Cancelar();
    InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMeSocialCfgServico");
  }
  ModosHost(Contexto()).opcoes.usoInterno = false;
}

// The execution type and the parallel runs are asked for exactly while the
// service is on; a type other than the local utility is refused on its field.
TEST_P(CfgServicoTeste, TipoEThreadsSeguemAtivoEServicosRemotosSaoRecusados) {
  struct Caso {
    const char* ativo;
    const char* tipo;  // nullptr: not typed
    const char* threads;
    const char* erro;
  };
  const Caso casos[] = {
      {"1", "1", "2", "TIPOEXECUCAO: Serviços Local/Remoto indisponíveis no momento."},
      {"1", "2", "2", "TIPOEXECUCAO: Serviços Local/Remoto indisponíveis no momento."},
      {"1", "0", "2", ""},
      {"1", "0", "26", "*"},  // out of range: a refusal of the field
      {"0", nullptr, nullptr, ""},
  };
  TnRuvDMeSocialCfgServico& dm = Cfg();
  auto& ds = dm.nClientDataSet();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ativo) + "/" + (c.tipo ? c.tipo : "-") + "/" + (c.threads ? c.threads : "-"));
    const std::string erro = Erro(dm, [&] {
      ds.Edit();
      DigitarCampo(dm, "ATIVO", c.ativo);
      EXPECT_EQ(dm.EstadoCampo("TIPOEXECUCAO").enabled, std::string(c.ativo) == "1");
      EXPECT_EQ(dm.EstadoCampo("NUMEROTHREADS").enabled, std::string(c.ativo) == "1");
      if (c.tipo) DigitarCampo(dm, "TIPOEXECUCAO", c.tipo);
      if (c.threads) DigitarCampo(dm, "NUMEROTHREADS", c.threads);
      ds.Post();
    });
    if (std::string(c.erro) == "*")
      EXPECT_NE(erro, "");
    else
      EXPECT_EQ(erro, c.erro);
  }
  EXPECT_EQ(Linhas("SELECT ATIVO, TIPOEXECUCAO FROM ESOCIALCFGSERVICO"), "0,0;");
}

// Switched off, the two fields are optional: a blank type saves.
TEST_P(CfgServicoTeste, DesligadoTipoEThreadsSaoOpcionais) {
  Conexao().Executar("UPDATE ESOCIALCFGSERVICO SET TIPOEXECUCAO = NULL, NUMEROTHREADS = NULL");
  TnRuvDMeSocialCfgServico& dm = Cfg();
  dm.nClientDataSet().Edit();
  DigitarCampo(dm, "ATIVO", "0");
  EXPECT_EQ(Erro(dm, [&] { dm.nClientDataSet().Post(); }), "");
  dm.nClientDataSet().Edit();
  DigitarCampo(dm, "ATIVO", "1");
  EXPECT_NE(Erro(dm, [&] { dm.nClientDataSet().Post(); }), "");
}

// The work areas start and pause the service on every row.
TEST_P(CfgServicoTeste, AtivarEPararServico) {
  Conexao().Executar(TnSqleSocialCfgServico::PegarSqlAtivarServico());
  EXPECT_EQ(Linhas("SELECT ATIVO FROM ESOCIALCFGSERVICO"), "1;");
  Conexao().Executar(TnSqleSocialCfgServico::PegarSqlPararServico());
  EXPECT_EQ(Linhas("SELECT ATIVO FROM ESOCIALCFGSERVICO"), "0;");
}

TAVIREL_NOS_DOIS_MOTORES(CfgServicoTeste);

}  // namespace
}  // namespace nRuvDMeSocialCfgServico_U_test
}  // namespace ostrel
