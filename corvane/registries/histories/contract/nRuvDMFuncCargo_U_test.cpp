#include "nRuvDMFuncCargo_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/testsupport/nExportacaoVexTeste_U.h"

namespace corvane {
namespace nRuvDMFuncCargo_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
namespace {

// Ana (contract 1) holds job title 3 (CBO 212405) since her admission on
// 01/02/2024; job title 6 is added here with the same CBO.
class RuvDMFuncCargoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Semear("CARGO", {{"CODIGOCARGO", 6}, {"DATAINICIAL", fw::teste::Data("01/01/2024")}, {"DESCRCARGO", "Analista Pleno"},
                     {"CBO", "212405"}, {"CARGOPUBLICO", "0"}});
    Semear("CARGOEMPRESA", {{"CODIGOEMPRESA", 1}, {"CODIGOCARGO", 6}, {"DATAINICIAL", fw::teste::Data("01/01/2024")},
                            {"STATUS", 1}});
    Esvaziar({"ALTERACAOSEFIP"});
  }
  TnRuvDMFuncCargo& Cargos() { return Abrir<TnRuvDMFuncCargo>("TnRuvDMFuncCargo"); }
  static TnParesCampo Linha(const char* data, const char* cargo) {
    return {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIAL", data}, {"CODIGOCARGO", cargo}, {"CODIGOMOTIVO", "2"}};
  }
  std::string Alteracoes() {
    return Linhas("SELECT CODIGOFUNCCONTR, CODIGOALTERSEFIP, CONTEUDOANTERIOR FROM ALTERACAOSEFIP ORDER BY 1");
  }
};

TEST_P(RuvDMFuncCargoTeste, ExportadorSabeDaOperacaoEDaGravacao) {
  payroll::teste::TnGravarExportacao exportacao;
  auto& dm = Cargos();
  EXPECT_EQ(exportacao.Passos(), "dataset;config;");
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("01/04/2025", "6")); dm.Gravar(); }), "");
  EXPECT_EQ(exportacao.Passos(), "op0;apply;");
  auto& ds = dm.nClientDataSet();
  for (ds.First(); !ds.Eof(); ds.Next())
    if (ds.FieldByName("CODIGOFUNCCONTR").ComoInteger() == 1 &&
        ds.FieldByName("DATAINICIAL").ComoData() == fw::teste::Data("01/04/2025"))
      break;
  ASSERT_FALSE(ds.Eof());
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); dm.Gravar(); }), "");
  EXPECT_EQ(exportacao.Passos(), "op2;apply;");
}

TEST(ExportacaoVexTeste, SemIntegracaoNaoFazNada) {
  TnRuvExportacaoVex::Registrar({});
  auto exportador = TnRuvExportacaoVex::New();
  ASSERT_NE(exportador, nullptr);
  EXPECT_EQ(&exportador->SetOperacao(kOperacaoVexInclusao).AfterApplyUpdates(), exportador.get());
}

TEST_P(RuvDMFuncCargoTeste, AlteracaoSefipQuandoOCBOMuda) {
  struct Caso {
    const char *data, *cargo, *alteracoes;
  };
  const Caso casos[] = {
      {"01/04/2025", "6", ""},                        // same CBO as job title 3
      {"01/05/2025", "5", "1,427,212405;"},           // 142105 after 212405
  };
  auto& dm = Cargos();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.data);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha(c.data, c.cargo)); dm.Gravar(); }), "");
    EXPECT_EQ(Alteracoes(), c.alteracoes);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCAO, ORIGEMDADO FROM FUNCCARGO WHERE CODIGOFUNCCONTR = 1 AND "
                   "DATAINICIAL = '2025-05-01'"),
            "0,2;") << "an empty function is saved as 0";
}

TEST_P(RuvDMFuncCargoTeste, EdicaoSemTrocarOCargoNaoRegistra) {
  auto& dm = Cargos();
  auto& ds = dm.nClientDataSet();
  ds.First();
  ASSERT_EQ(ds.FieldByName("CODIGOFUNCCONTR").ComoInteger(), 1);
  EXPECT_EQ(Erro(dm, [&] {
              ds.Edit();
              DigitarCampo(dm, "CODIGOMOTIVO", "4");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Alteracoes(), "");
  EXPECT_EQ(Erro(dm, [&] {
              ds.Edit();
              DigitarCampo(dm, "CODIGOCARGO", "5");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Alteracoes(), "1,427,212405;");
}

TEST_P(RuvDMFuncCargoTeste, GravarHabilitaCargoEFuncaoNaEmpresa) {
  Esvaziar({"CARGOEMPRESA", "FUNCAOEMPRESA"});
  Contexto().SetarValorExternalVar("gUtilFuncao", "1");
  auto& dm = Cargos();
  TnParesCampo campos = Linha("01/04/2025", "5");
  campos.push_back({"CODIGOFUNCAO", "1"});
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, campos); dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOCARGO, STATUS FROM CARGOEMPRESA WHERE CODIGOEMPRESA = 1"), "5,1;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCAO, STATUS FROM FUNCAOEMPRESA WHERE CODIGOEMPRESA = 1"), "1,1;");
  // Saving again adds nothing.
  auto& ds = dm.nClientDataSet();
  EXPECT_EQ(Erro(dm, [&] {
              ds.Edit();
              DigitarCampo(dm, "CODIGOMOTIVO", "4");
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CARGOEMPRESA WHERE CODIGOEMPRESA = 1"), "1;");
}

TEST_P(RuvDMFuncCargoTeste, ChecagensDoRegistro) {
  ExecutarSQLDireto("UPDATE CARGOEMPRESA SET STATUS = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOCARGO = 4");
  Contexto().SetarValorExternalVar("gUtilFuncao", "1");
  struct Caso {
    TnParesCampo campos;
    const char* erro;
  };
  const Caso casos[] = {
      {Linha("01/04/2025", "4"), "CODIGOCARGO: Código do Cargo Inativo na Empresa!"},
      {Linha("01/01/2024", "5"), "DATAINICIAL: Data Inicial do Histórico deve ser maior que a data de admissão do funcionário!"},
      {[] {
         TnParesCampo c = Linha("01/04/2025", "5");
         c.push_back({"CODIGOFUNCAO", "9"});
         return c;
       }(),
       "CODIGOFUNCAO: Valor inválido para Função!"},
  };
  auto& dm = Cargos();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, c.campos); dm.Gravar(); }), c.erro);
  }
}

// A fixed-term contract (type 2, "01") of 45 + 45 days from 01/02/2024 ends
// on 30/04/2024: a row after that belongs to no running contract term.
TEST_P(RuvDMFuncCargoTeste, ContratoPorPrazoDeterminadoTerminado) {
  ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 2, DIACONTREXP = 45, DIAPRORROGCONTREXP = 45 "
                    "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  struct Caso {
    const char *data, *cargo, *erro;
  };
  const Caso casos[] = {
      {"30/04/2024", "5", ""},
      {"01/05/2024", "4", "DATAINICIAL: Data Inicial posterior ao término do contrato por prazo determinado (30/04/2024)!"},
  };
  auto& dm = Cargos();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.data);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha(c.data, c.cargo)); dm.Gravar(); }), c.erro);
  }
}

TEST_P(RuvDMFuncCargoTeste, MesmoCargoDoHistoricoAnteriorPergunta) {
  auto& dm = Cargos();
  auto& roteiro = Responder({"Não"});
  EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Linha("01/04/2025", "3")); dm.Gravar(); }), kCancelado);
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, kMsgHistoricoRepetido);
}

TEST_P(RuvDMFuncCargoTeste, NovaLinhaComecaNaAdmissao) {
  auto& dm = Cargos();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "CODIGOFUNCCONTR", "2");
  EXPECT_EQ(ds.FieldByName("DATAINICIAL").ComoData().ParaTextoBR(), "03/06/2024");
  dm.Cancelar();
}

TEST_P(RuvDMFuncCargoTeste, ExclusaoDaLinhaDaAdmissaoRecusada) {
  auto& dm = Cargos();
  auto& ds = dm.nClientDataSet();
  ds.First();
  EXPECT_EQ(Erro(dm, [&] { ds.Delete(); dm.Gravar(); }), kMsgHistoricoDaAdmissao);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCARGO WHERE CODIGOFUNCCONTR = 1"), "1;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncCargoTeste);

}  // namespace
}  // namespace nRuvDMFuncCargo_U_test
}  // namespace corvane
