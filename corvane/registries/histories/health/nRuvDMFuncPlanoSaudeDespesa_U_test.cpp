#include "nRuvDMFuncPlanoSaudeDespesa_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "nPeriodoFechadoTeste_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {
namespace nRuvDMFuncPlanoSaudeDespesa_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
namespace {

using fw::teste::Data;
using fw::teste::Dec;

// The demo's operator 50 in 03/2025, the demo's competence. Carla (contract
// 3) holds a plan from 17/03/2025 covering her son Davi (dependant 1), not
// her daughter Elisa (2); Ana's (contract 1) ended on 15/03/2025; Bruno
// (contract 2) has none.
class RuvDMFuncPlanoSaudeDespesaTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"FUNCPLANOSAUDEDESPESA", "FUNCPLANOSAUDEDESPESAMASTER", "FUNCPLANOSAUDEDEPEND", "FUNCPLANOSAUDE"});
    Plano(3, "17/03/2025", nullptr, "311.04", "155.52");
    Semear("FUNCPLANOSAUDEDEPEND", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 3}, {"CODIGOOUTEMP", 50},
                                    {"DATAINICIAL", Data("17/03/2025")}, {"CODIGODEPEND", 1},
                                    {"VALOR", Dec("180.00")}, {"VALORBENFEMP", Dec("0.00")}, {"ORIGEMDADO", 2},
                                    {"CODIGOUSUARIO", 0}});
    Plano(1, "01/01/2025", "15/03/2025", "259.20", "129.60");
    Semear("FUNCPLANOSAUDEDESPESAMASTER", {{"CODIGOEMPRESA", 1}, {"CODIGOOUTEMP", 50}, {"COMPET", Data("01/03/2025")}});
    SelecionarDemo();
  }
  void Plano(int contrato, const char* inicio, const char* fim, const char* valor, const char* empresa) {
    Semear("FUNCPLANOSAUDE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", contrato}, {"CODIGOOUTEMP", 50},
                              {"DATAINICIAL", Data(inicio)}, {"DATAFINAL", fim ? TnValor(Data(fim)) : TnValor()},
                              {"VALOR", Dec(valor)}, {"VALORBENFEMP", Dec(empresa)}, {"FORMAENVIO", 1},
                              {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0}});
  }
  // The expenses of the master row of 03/2025, as the menu opens them.
  TnDMClientDataSet& Despesas() {
    auto& mestres = Abrir("TnRuvDMFuncPlanoSaudeDespesaMaster");
    EXPECT_TRUE(mestres.nClientDataSet().Locate("COMPET", {TnValor(Data("01/03/2025"))}));
    return mestres.CriarDetalhe("TnRuvDMFuncPlanoSaudeDespesa");
  }
  static TnParesCampo Despesa(const char* contrato, const char* data, TnParesCampo mais = {}) {
    TnParesCampo campos = {{"CODIGOFUNCCONTR", contrato}, {"DATA", data}, {"TIPODESPESA", "2"}, {"VALOR", "50,00"},
                           {"VALORBENFEMP", "10,00"}};
    campos.insert(campos.end(), mais.begin(), mais.end());
    return campos;
  }
  std::string Gravar(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    return Erro(dm, [&] {
      Digitar(dm, campos);
      dm.Gravar();
    });
  }
  void ConcederDireitoAposBaixa() {
    VerificadorDireitos(Contexto()).pegarDireito = [](std::string_view nome) -> std::string {
      return nome == kDireitoPlanoSaudeAposBaixa ? kDireitoConcedido : "";
    };
  }
  void Leiaute(const char* versao) {
    Conexao().Executar("UPDATE ESOCIALCFG SET VERSAOLEIAUTEESOCIAL = :V", TnParametros{{"V", std::string(versao)}});
    eSocialRuv(Contexto()).Recarregar();
  }
  static std::string Totais(TnDM& dm, const nlohmann::json& argumentos) {
    const auto metodo = MetodoCloud("TnRuvDMFuncPlanoSaudeDespesa", kMetodoTotalizadoresPlanoSaude);
    if (!metodo) return "(sem método)";
    return (*metodo)(dm, argumentos.dump());
  }
};

// An expense is dated within its competence: its last day passes, the day
// after fails; each contract's expenses are numbered on, also those typed
// before the screen is saved.
TEST_P(RuvDMFuncPlanoSaudeDespesaTeste, DataNaCompetenciaESequenciaPorContrato) {
  TnDMClientDataSet& dm = Despesas();
  const std::pair<const char*, std::string> casos[] = {
      {"01/04/2025", std::string("DATA: ") + kMsgDespesaForaCompetencia},
      {"28/02/2025", std::string("DATA: ") + kMsgDespesaForaCompetencia},
      {"31/03/2025", ""},
      {"17/03/2025", ""},
  };
  for (const auto& [data, erro] : casos) {
    SCOPED_TRACE(data);
    EXPECT_EQ(Erro(dm, [&] { Digitar(dm, Despesa("3", data)); }), erro);
  }
  EXPECT_EQ(Erro([&] { dm.Gravar(); }), "");
  EXPECT_EQ(Gravar(dm, Despesa("3", "20/03/2025")), "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, SEQ, DATAINICIAL, DATA FROM FUNCPLANOSAUDEDESPESA ORDER BY SEQ"),
            "3,1,17/03/2025,31/03/2025;3,2,17/03/2025,17/03/2025;3,3,17/03/2025,20/03/2025;");
  // The validity of the plan row beside each expense.
  EXPECT_EQ(dm.nClientDataSet().FieldByName("VIGENCIA").ComoString(), "17/03/2025 até os dias atuais");
}

// No plan, no expense; after the plan's end only a user holding the right
// is asked, and only "Sim" saves. The web client is held to the same.
TEST_P(RuvDMFuncPlanoSaudeDespesaTeste, PlanoEmVigorEDireitoAposBaixa) {
  TnDMClientDataSet& dm = Despesas();
  EXPECT_EQ(Gravar(dm, Despesa("2", "10/03/2025")), kMsgFuncionarioSemPlanoSaude);
  EXPECT_EQ(Gravar(dm, Despesa("1", "15/03/2025")), "");
  EXPECT_EQ(Gravar(dm, Despesa("1", "20/03/2025")), kMsgFuncionarioSemPlanoSaude);  // no right, no question

  ConcederDireitoAposBaixa();
  auto& roteiro = Responder({"Não", "Sim"});
  EXPECT_EQ(Gravar(dm, Despesa("1", "20/03/2025")), kMsgLancamentoCancelado);
  EXPECT_EQ(Gravar(dm, Despesa("1", "20/03/2025")), "");
  (void)roteiro;
  EXPECT_EQ(Linhas("SELECT SEQ, DATA FROM FUNCPLANOSAUDEDESPESA WHERE CODIGOFUNCCONTR = 1 ORDER BY SEQ"),
            "1,15/03/2025;2,20/03/2025;");

  dm.SetWeb(true);
  EXPECT_EQ(Gravar(dm, Despesa("2", "10/03/2025")), kMsgFuncionarioSemPlanoSaude);
}

// An import brings the plan row of its expenses and may date them outside
// the competence; the plan row of that start's month is the one it gets.
TEST_P(RuvDMFuncPlanoSaudeDespesaTeste, ImportacaoTrazOPlanoDaDespesa) {
  Plano(3, "01/04/2025", nullptr, "400.00", "200.00");
  TnDMClientDataSet& dm = Despesas();
  dm.SetImportacao(true);
  EXPECT_EQ(Gravar(dm, Despesa("3", "02/04/2025", {{"DATAINICIAL", "20/03/2025"}})), "");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATA FROM FUNCPLANOSAUDEDESPESA"), "17/03/2025,02/04/2025;");
}

// A dependant's expense needs him on the plan row in force.
TEST_P(RuvDMFuncPlanoSaudeDespesaTeste, DependenteDoPlano) {
  TnDMClientDataSet& dm = Despesas();
  EXPECT_EQ(Gravar(dm, Despesa("3", "20/03/2025", {{"CODIGODEPEND", "2"}})),
            std::string("CODIGODEPEND: ") + kMsgDependenteSemPlanoSaude);
  EXPECT_EQ(Gravar(dm, Despesa("3", "20/03/2025", {{"CODIGODEPEND", "1"}})), "");
  // Under the expense, the plan row's holder and dependant.
  TnDMClientDataSet& linhas = dm.CriarDetalhe("TnRuvDMFuncPlanoSaudeDespesaDet");
  std::string vistas;
  for (linhas.nClientDataSet().First(); !linhas.nClientDataSet().Eof(); linhas.nClientDataSet().Next()) {
    const TnClientDataSet& ds = linhas.nClientDataSet();
    vistas += ds.FieldByName("TIPO").ComoString() + "," + ds.FieldByName("NOMEDEPEND").ComoString() + "," +
              ds.FieldByName("VALOR").ComoString() + ";";
  }
  EXPECT_EQ(vistas, "T,Carla Ferreira,311.04;D,Davi Ferreira,180.00;");
  EXPECT_FALSE(linhas.ActionHabilitada(TnDataSetAction::Insert));
}

// The origin, kind and number of a reimbursement belong to types 4 and 5;
// typed on another type they are cleared and refused. A reimbursement's
// number is a valid CNPJ or CPF, never the all-zero mask nor empty.
TEST_P(RuvDMFuncPlanoSaudeDespesaTeste, DadosDoReembolso) {
  struct Caso {
    const char* nome;
    TnParesCampo campos;
    std::string erro;
    const char* campoLimpo;
  };
  const std::vector<Caso> casos = {
      {"mensalidade com número", {{"NRINSC", "529.982.247-25"}}, "NRINSC: " + MsgCampoSoParaReembolso("CNPJ/CPF"),
       "NRINSC"},
      {"mensalidade com tipo", {{"TPINSC", "2"}}, "TPINSC: " + MsgCampoSoParaReembolso("Tipo de Inscrição"), "TPINSC"},
      {"mensalidade com origem",
       {{"INDORGREEMB", "1"}},
       "INDORGREEMB: " + MsgCampoSoParaReembolso("Indicativo Órgão Reembolso"),
       "INDORGREEMB"},
      {"reembolso sem origem", {{"TIPODESPESA", "4"}}, std::string("INDORGREEMB: ") + kMsgOrigemReembolsoInvalida,
       nullptr},
      {"CPF zerado",
       {{"TIPODESPESA", "4"}, {"INDORGREEMB", "1"}, {"TPINSC", "2"}, {"NRINSC", "000.000.000-00"}},
       std::string("NRINSC: ") + kMsgInscricaoInvalida,
       "NRINSC"},
      {"CPF vazio",
       {{"TIPODESPESA", "4"}, {"INDORGREEMB", "1"}, {"TPINSC", "2"}},
       std::string("NRINSC: ") + kMsgInscricaoInvalida,
       nullptr},
      {"CNPJ zerado",
       {{"TIPODESPESA", "5"}, {"INDORGREEMB", "1"}, {"TPINSC", "1"}, {"NRINSC", "00.000.000/0000-00"}},
       std::string("NRINSC: ") + kMsgInscricaoInvalida,
       "NRINSC"},
      {"número inválido sem tipo",
       {{"TIPODESPESA", "4"}, {"INDORGREEMB", "2"}, {"NRINSC", "123"}},
       std::string("TPINSC: ") + kMsgTipoInscricaoInvalido,
       "NRINSC"},
      {"CNPJ válido", {{"TIPODESPESA", "4"}, {"INDORGREEMB", "1"}, {"TPINSC", "1"}, {"NRINSC", "11.222.333/0001-81"}},
       "", nullptr},
      {"CPF válido", {{"TIPODESPESA", "5"}, {"INDORGREEMB", "2"}, {"TPINSC", "2"}, {"NRINSC", "529.982.247-25"}}, "",
       nullptr},
  };
  TnDMClientDataSet& dm = Despesas();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TnParesCampo campos = Despesa("3", "20/03/2025");
    for (const auto& [campo, valor] : c.campos) {
      auto igual = std::find_if(campos.begin(), campos.end(), [&](const auto& par) { return par.first == campo; });
      if (igual != campos.end()) {
        igual->second = valor;
      } else {
        campos.push_back({campo, valor});
      }
    }
    const std::string erro = Erro([&] { Digitar(dm, campos); });
    EXPECT_EQ(erro, c.erro);
    if (c.campoLimpo) {
      EXPECT_TRUE(dm.nClientDataSet().FieldByName(c.campoLimpo).EhNulo());
    }
    dm.Cancelar();
  }
  // The number takes the mask of its kind as the kind is left.
  dm.nClientDataSet().Append();
  for (const auto& [tipo, mascara] : {std::pair{"1", kMascaraCNPJ}, std::pair{"2", kMascaraCPF}, std::pair{"", ""}}) {
    DigitarCampo(dm, "TPINSC", tipo);
    EXPECT_EQ(dm.nClientDataSet().FieldByName("NRINSC").EditMask, mascara) << tipo;
  }
  dm.Cancelar();
}

// As the web executable the reimbursement fields follow the type on the
// form, and what is typed is checked all the same.
TEST_P(RuvDMFuncPlanoSaudeDespesaTeste, ReembolsoConferidoNoExecutavelWeb) {
  ModosHost(Contexto()).httpExe = true;
  TnDMClientDataSet& dm = Despesas();
  EXPECT_EQ(Gravar(dm, Despesa("3", "20/03/2025",
                               {{"TIPODESPESA", "4"}, {"INDORGREEMB", "1"}, {"TPINSC", "2"},
                                {"NRINSC", "000.000.000-00"}})),
            std::string("NRINSC: ") + kMsgInscricaoInvalida);
  EXPECT_EQ(Gravar(dm, Despesa("2", "10/03/2025")), kMsgFuncionarioSemPlanoSaude);
}

// From the layout that requires the beneficiary's CPF, a reimbursement to a
// person is not the worker's own CPF.
TEST_P(RuvDMFuncPlanoSaudeDespesaTeste, CPFDoProprioFuncionario) {
  const std::string cpf = FormatarInscrFederal(tifCPF, TneSocialUtil::PegarCPF(Conexao(), 1, 3));
  ASSERT_EQ(cpf.size(), 14u);
  const TnParesCampo reembolso = {{"TIPODESPESA", "4"}, {"INDORGREEMB", "1"}, {"TPINSC", "2"}, {"NRINSC", cpf}};
  TnDMClientDataSet& dm = Despesas();
  EXPECT_EQ(Gravar(dm, Despesa("3", "20/03/2025", reembolso)), std::string("NRINSC: ") + kMsgCPFDoProprioFuncionario);
  Leiaute("S_01_02_00");
  EXPECT_EQ(Gravar(dm, Despesa("3", "20/03/2025", reembolso)), "");
}

// The totals of one worker's month: his expenses and the plan's fixed
// amounts of the row in force with its dependants, as texts "#,##0.00", for
// the company of the selection only.
TEST_P(RuvDMFuncPlanoSaudeDespesaTeste, TotaisComoTextosDaEmpresaSelecionada) {
  TnDMClientDataSet& dm = Despesas();
  ASSERT_EQ(Gravar(dm, Despesa("3", "20/03/2025", {{"VALOR", "1.000,50"}, {"VALORBENFEMP", "200,25"}})), "");
  ASSERT_EQ(Gravar(dm, Despesa("3", "21/03/2025", {{"CODIGODEPEND", "1"}})), "");
  const nlohmann::json esperado = {{"TotalEmpregado", "1.050,50"},
                                   {"TotalBeneficioEmpresa", "210,25"},
                                   {"TotalEmpregadoGeral", "1.541,54"},
                                   {"TotalBeneficioEmpresaGeral", "365,77"}};
  EXPECT_EQ(nlohmann::json::parse(Totais(dm, {{"ACodigoEmpresa", 1},
                                               {"ACodigoOutEmp", 50},
                                               {"ACodigoFuncContr", 3},
                                               {"ACompet", "01/03/2025"}})),
            esperado);
  // A month without expenses still shows the plan's amounts.
  EXPECT_EQ(nlohmann::json::parse(Totais(dm, {{"ACodigoEmpresa", 1},
                                               {"ACodigoOutEmp", 50},
                                               {"ACodigoFuncContr", 3},
                                               {"ACompet", "2025-04-01"}}))["TotalEmpregadoGeral"],
            "491,04");
  EXPECT_EQ(Erro([&] {
              Totais(dm, {{"ACodigoEmpresa", 2}, {"ACodigoOutEmp", 50}, {"ACodigoFuncContr", 3}, {"ACompet", "01/03/2025"}});
            }),
            "Empresa 2 não é a empresa selecionada.");
  // The web form's cards: under the expenses for the current expense's
  // worker, under its plan lines the totals with the plan.
  const TnTotalizadoresCloud* cartoes = TotalizadoresCloud("TnRuvDMFuncPlanoSaudeDespesa");
  ASSERT_NE(cartoes, nullptr);
  const auto textos = TextosTotalizadores(dm, *cartoes, R"({"CODIGOEMPRESA":1,"CODIGOOUTEMP":50,"COMPET":"2025-03-01"})");
  ASSERT_EQ(textos.size(), 2u);
  EXPECT_EQ(textos[0].caption + " " + textos[0].texto, "Totais Empregado: 1.050,50");
  EXPECT_EQ(textos[1].caption + " " + textos[1].texto, "Benefício Empresa: 210,25");
  TnDMClientDataSet& linhas = dm.CriarDetalhe("TnRuvDMFuncPlanoSaudeDespesaDet");
  const TnTotalizadoresCloud* geral = TotalizadoresCloud("TnRuvDMFuncPlanoSaudeDespesaDet");
  ASSERT_NE(geral, nullptr);
  const auto textosGeral = TextosTotalizadores(
      linhas, *geral, R"({"CODIGOEMPRESA":1,"CODIGOOUTEMP":50,"COMPET":"2025-03-01","CODIGOFUNCCONTR":3})");
  ASSERT_EQ(textosGeral.size(), 2u);
  EXPECT_EQ(textosGeral[0].caption + " " + textosGeral[0].texto, "Total Geral Empregado: 1.541,54");
  EXPECT_EQ(textosGeral[1].caption + " " + textosGeral[1].texto, "Total Geral Benef. Empresa: 365,77");
}

// The cursor of the plans in force: per contract its latest row started by
// the month's last day, the holder's line and its dependants' (both
// engines run the union).
TEST_P(RuvDMFuncPlanoSaudeDespesaTeste, CursorDosPlanosEmVigor) {
  Plano(3, "01/04/2025", nullptr, "400.00", "200.00");
  auto& dm = dynamic_cast<TnRuvDMFuncPlanoSaudeDespesa&>(Despesas());
  TnClientDataSet& planos = dm.CarregarPlanos(1, 50, Data("10/03/2025"));
  planos.SetFiltered(false);
  std::string linhas;
  for (planos.First(); !planos.Eof(); planos.Next())
    linhas += planos.FieldByName("CODIGOFUNCCONTR").ComoString() + "," + planos.FieldByName("TIPO").ComoString() +
              "," + planos.FieldByName("DATAINICIAL").ComoString() + "," + planos.FieldByName("VALOR").ComoString() +
              "," + planos.FieldByName("NOMEOUTEMP").ComoString() + ";";
  EXPECT_EQ(linhas,
            "1,T,01/01/2025,259.20,Saúde Demonstração Operadora Ltda.;"
            "3,T,17/03/2025,311.04,Saúde Demonstração Operadora Ltda.;"
            "3,D,17/03/2025,180.00,Saúde Demonstração Operadora Ltda.;");
  TnClientDataSet& abril = dm.CarregarPlanos(1, 50, Data("30/04/2025"));
  abril.SetFiltered(false);
  abril.SetFilter("CODIGOFUNCCONTR = 3");
  abril.SetFiltered(true);
  ASSERT_EQ(abril.RecordCount(), 1);  // the new row has no dependants yet
  EXPECT_EQ(abril.FieldByName("DATAINICIAL").ComoString(), "01/04/2025");
}

// Saving, changing or deleting an expense of a closed eSocial period is
// refused with the layer's message.
TEST_P(RuvDMFuncPlanoSaudeDespesaTeste, PeriodoESocialFechado) {
  TnDMClientDataSet& dm = Despesas();
  ASSERT_EQ(Gravar(dm, Despesa("3", "20/03/2025")), "");
  FecharPeriodoESocial(1, Data("01/03/2025"));
  const std::string fechado = MensagemPeriodoApuracaoFechado("03/2025");
  EXPECT_EQ(Gravar(dm, Despesa("3", "21/03/2025")), fechado);
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().First();
              dm.nClientDataSet().Edit();
              DigitarCampo(dm, "VALOR", "60,00");
              dm.Gravar();
            }),
            fechado);
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().First();
              dm.nClientDataSet().Delete();
              dm.Gravar();
            }),
            fechado);
  EXPECT_EQ(Linhas("SELECT SEQ, VALOR FROM FUNCPLANOSAUDEDESPESA"), "1,50.00;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMFuncPlanoSaudeDespesaTeste);

}  // namespace
}  // namespace nRuvDMFuncPlanoSaudeDespesa_U_test
}  // namespace corvane
