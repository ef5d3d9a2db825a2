#include "nRuvDMFuncOutraEmp_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMFuncOutraEmp_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

TEST(TomadorServicoTeste, TiposAlocaveis) {
  for (int tipo : {1, 2, 5, 8, 13, 15}) EXPECT_TRUE(TipoTomadorAlocavel(tipo)) << tipo;
  for (int tipo : {0, 3, 4, 6, 14}) EXPECT_FALSE(TipoTomadorAlocavel(tipo)) << tipo;
}

TEST(TomadorServicoTeste, DataDeCorteDoTemporario) {
  EXPECT_EQ(DataCorteTemporario(false), TnData::DeAnoMesDia(2024, 4, 22));
  EXPECT_EQ(DataCorteTemporario(true), TnData::DeAnoMesDia(2023, 4, 22));
}

// The demo company (establishment 1, CNPJ 12.345.678/0001-95) apportions;
// Carla (contract 3) is the worker allocated. Other company 10 is a service
// taker (kind 2), 21 has the employer's own CNPJ, 30 is a provider (kind 3).
class RuvDMFuncOutraEmpTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Contexto().SetarValorExternalVar("gUtilRateio", "1");
    Esvaziar({"FUNCOUTRAEMP"});
    Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", 21}, {"NOMEOUTEMP", "Própria"}, {"TIPOOUTEMP", 2}, {"TIPOINSCR", 2},
                            {"INSCRFEDERAL", "12.345.678/0001-95"}});
    Semear("OUTRAEMPRESA", {{"CODIGOOUTEMP", 30}, {"NOMEOUTEMP", "Prestador"}, {"TIPOOUTEMP", 3}, {"TIPOINSCR", 2},
                            {"INSCRFEDERAL", "11.111.111/0001-91"}});
    Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", 21}, {"TIPOOUTEMP", 2}, {"POSSUIGPS", "0"}});
    Semear("OUTRAEMPEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", 30}, {"TIPOOUTEMP", 3}, {"POSSUIGPS", "0"}});
  }
  TnRuvDMFuncOutraEmp& Tomadores() { return Abrir<TnRuvDMFuncOutraEmp>("TnRuvDMFuncOutraEmp"); }
  static TnParesCampo Linha(const char* inicio, const char* fim, const char* outra = "10") {
    return {{"CODIGOFUNCCONTR", "3"}, {"DATAINICIAL", inicio}, {"DATAFINAL", fim}, {"CODIGOOUTEMP", outra},
            {"CODIGOMOTIVO", "1"}};
  }
  std::string Gravar(const TnParesCampo& campos) {
    auto& dm = Tomadores();
    return Erro(dm, [&] { Digitar(dm, campos); dm.Gravar(); });
  }
};

TEST_P(RuvDMFuncOutraEmpTeste, NovaLinhaTerminaEm2100) {
  auto& dm = Tomadores();
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("DATAFINAL").ComoData(), TnData::DeAnoMesDia(2100, 12, 31));
  dm.Cancelar();
}

TEST_P(RuvDMFuncOutraEmpTeste, TiposDaOutraEmpresa) {
  EXPECT_EQ(Gravar(Linha("01/04/2025", "30/04/2025", "30")), kMsgTipoTomadorInvalido);
  EXPECT_EQ(Gravar(Linha("01/04/2025", "30/04/2025", "10")), "");
}

// A temporary worker (eSocial 106) admitted on or after the cut-off cannot
// serve a taker with the employer's own inscription.
TEST_P(RuvDMFuncOutraEmpTeste, TemporarioNaoVaiParaAPropriaInscricao) {
  struct Caso {
    int ambiente;
    const char* admissao;
    bool recusa;
  };
  const Caso casos[] = {{1, "2024-04-21", false}, {1, "2024-04-22", true},
                        {2, "2023-04-21", false}, {2, "2023-04-22", true}};
  const std::string erro = std::string("CODIGOOUTEMP: ") + kMsgTemporarioMesmaInscricao +
                           "\nFuncionário: 3 - Carla Ferreira.";
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.admissao) + " ambiente " + std::to_string(c.ambiente));
    Esvaziar({"FUNCOUTRAEMP"});
    Conexao().Executar("DELETE FROM FUNCLOCAL WHERE CODIGOFUNCCONTR = 3");
    Conexao().Executar("UPDATE ESOCIALCFG SET TIPOAMBIENTE = " + std::to_string(c.ambiente));
    Conexao().Executar(std::string("UPDATE FUNCCONTRATO SET CATEGESOCIAL = 106, DATAADM = '") + c.admissao +
                       "' WHERE CODIGOFUNCCONTR = 3");
    Semear("FUNCLOCAL", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"DATATRANSF", fw::teste::Data("01/01/2023")},
                         {"CODIGOESTAB", 1}, {"CLASSIFORGAN", "1"}, {"CODIGOMOTIVO", 1}, {"TIPOADMRAIS", 1},
                         {"TIPOADMCAGED", "10"}, {"TIPOTRANSF", 1}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                         {"DATAHORALCTO", TnDataHora::Agora()}});
    EXPECT_EQ(Gravar(Linha("01/05/2024", "31/05/2024", "21")), c.recusa ? erro : "");
    EXPECT_EQ(Gravar(Linha("01/06/2024", "30/06/2024", "10")), "");
  }
}

TEST_P(RuvDMFuncOutraEmpTeste, CentroDeCustoAnaliticoSobRateioGerencial) {
  Semear("CENTROCUSTO", {{"CODIGOEMPRESA", 1}, {"CODIGOCENTROCUSTO", 100}, {"DESCRCENTROCUSTO", "Sintético"},
                         {"TIPOCENTROCUSTO", 1}});
  Semear("CENTROCUSTO", {{"CODIGOEMPRESA", 1}, {"CODIGOCENTROCUSTO", 101}, {"DESCRCENTROCUSTO", "Analítico"},
                         {"TIPOCENTROCUSTO", 2}});
  const std::string erro = std::string("CODIGOCENTROCUSTO: ") + kMsgCentroCustoAnalitico;
  struct Caso {
    const char *rateioGerencial, *centro;
    std::string erro;
  };
  // Without managerial apportionment the cost centre is not offered.
  const Caso casos[] = {{"1", "100", erro}, {"1", "999", erro}, {"1", "101", ""},
                        {"0", "100", "CODIGOCENTROCUSTO: O campo Centro de Custo não pode ser alterado"}};
  int mes = 4;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.rateioGerencial) + " " + c.centro);
    Conexao().Executar(std::string("UPDATE CFGEMPRESARUV SET RATEIOGERENCIAL = '") + c.rateioGerencial + "'");
    const std::string inicio = "01/0" + std::to_string(mes++) + "/2025";
    TnParesCampo campos = Linha(inicio.c_str(), "31/12/2100");
    campos.push_back({"CODIGOCENTROCUSTO", c.centro});
    EXPECT_EQ(Gravar(campos), c.erro);
  }
}

// The taker typed brings its default cost centre, which the person may then
// change; a taker without one leaves what was typed.
TEST_P(RuvDMFuncOutraEmpTeste, CentroDeCustoPadraoDoTomador) {
  Conexao().Executar("UPDATE CFGEMPRESARUV SET RATEIOGERENCIAL = '1'");
  Semear("CENTROCUSTO", {{"CODIGOEMPRESA", 1}, {"CODIGOCENTROCUSTO", 101}, {"DESCRCENTROCUSTO", "Obra"},
                         {"TIPOCENTROCUSTO", 2}});
  Semear("CENTROCUSTO", {{"CODIGOEMPRESA", 1}, {"CODIGOCENTROCUSTO", 102}, {"DESCRCENTROCUSTO", "Outra obra"},
                         {"TIPOCENTROCUSTO", 2}});
  Conexao().Executar("UPDATE OUTRAEMPEMP SET CODIGOCENTROCUSTO = 101 WHERE CODIGOEMPRESA = 1 AND CODIGOOUTEMP = 10");
  auto& dm = Tomadores();
  auto& ds = dm.nClientDataSet();
  ds.Append();
  for (const auto& [campo, texto] : TnParesCampo{{"CODIGOFUNCCONTR", "3"}, {"DATAINICIAL", "01/04/2025"},
                                                 {"CODIGOOUTEMP", "10"}})
    DigitarCampo(dm, campo, texto);
  EXPECT_EQ(ds.FieldByName("CODIGOCENTROCUSTO").ComoString(), "101");
  DigitarCampo(dm, "CODIGOCENTROCUSTO", "102");
  DigitarCampo(dm, "CODIGOMOTIVO", "1");
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOCENTROCUSTO FROM FUNCOUTRAEMP"), "102;");
}

// A new row closes the one in force on its start; rows starting later are
// refused for new rows only: an older row can still be corrected.
TEST_P(RuvDMFuncOutraEmpTeste, LinhasSeSucedem) {
  ASSERT_EQ(Gravar(Linha("01/04/2025", "31/12/2100")), "");
  ASSERT_EQ(Gravar(Linha("01/06/2025", "31/12/2100")), "");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAFINAL FROM FUNCOUTRAEMP ORDER BY 1"),
            "01/04/2025,31/05/2025;01/06/2025,31/12/2100;");
  EXPECT_EQ(Gravar(Linha("01/05/2025", "31/05/2025")), kMsgTomadorAnteriorAoUltimo);
  auto& dm = Tomadores();
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("DATAINICIAL", {TnValor(fw::teste::Data("01/04/2025"))}));
  EXPECT_EQ(Erro(dm, [&] { ds.Edit(); DigitarCampo(dm, "CODIGOMOTIVO", "2"); dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOMOTIVO FROM FUNCOUTRAEMP ORDER BY DATAINICIAL"), "2;1;");
}

TEST_P(RuvDMFuncOutraEmpTeste, Recusas) {
  struct Caso {
    const char *campo, *valor, *erro;
  };
  const Caso casos[] = {
      {"CODIGOMOTIVO", "0", "CODIGOMOTIVO: Código do Motivo Inválido!"},
      {"CODIGOOUTEMP", "0", "CODIGOOUTEMP: Código da Outra Empresa/Tomador Serviço Inválido!"},
      {"DATAFINAL", "01/03/2025", "DATAINICIAL: Data final não pode ser menor que a data inicial!"},
      {"DATAINICIAL", "16/03/2025", "DATAINICIAL: Data Inicial do Histórico deve ser maior que a data de admissão do "
                                    "funcionário!"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    TnParesCampo campos = Linha("01/04/2025", "30/04/2025");
    campos.push_back({c.campo, c.valor});
    EXPECT_EQ(Gravar(campos), c.erro);
  }
  EXPECT_EQ(Gravar(Linha("17/03/2025", "30/04/2025")), "");
}

// Rows without an end date are listed whatever end date the selection asks.
TEST_P(RuvDMFuncOutraEmpTeste, FimEmAbertoSempreListado) {
  const TnNomeSelecao nome{"DataFinal_MAIORIGUAL", "DataFinal", ">="};
  EXPECT_EQ(CondicaoFimEmAberto(nome, "T"), "(T.DATAFINAL>=:DataFinal_MAIORIGUAL OR T.DATAFINAL IS NULL)");
  ASSERT_EQ(Gravar(Linha("01/04/2025", "30/04/2025")), "");
  ASSERT_EQ(Gravar(Linha("01/05/2025", "31/12/2100")), "");
  auto& dm = Tomadores();
  TnParametros p;
  std::string sql = "SELECT T.* FROM FUNCOUTRAEMP T WHERE " + *dm.CondicaoSelecao(nome, "T");
  p.Adicionar("DataFinal_MAIORIGUAL", fw::teste::Data("01/06/2025"));
  auto ds = Conexao().Abrir(sql, p);
  EXPECT_EQ(ds->RecordCount(), 1);
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncOutraEmpTeste);

}  // namespace
}  // namespace nRuvDMFuncOutraEmp_U_test
}  // namespace corvane
