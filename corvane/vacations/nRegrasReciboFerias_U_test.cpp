#include "nRegrasReciboFerias_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "nRuvDMReciboFerias_U.h"
#include "corvane/registries/company/nCadastrosGeraisTeste_U.h"
#include "nRecibosFeriasTeste_U.h"

namespace corvane {
namespace nRegrasReciboFerias_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// ---------------------------------------------------------------- derivations

TEST(RegrasReciboFerias, DataFinalContaDiasAbonoEDatasDesconsiderar) {
  struct Caso {
    const char *dias, *abono;
    int datas;
    const char* fim;
  };
  const Caso casos[] = {
      {"30", "0", 0, "08/02/2024"},    // 10/01 + 29
      {"20", "10", 0, "08/02/2024"},   // the sold days lengthen the span
      {"20.5", "0", 0, "29/01/2024"},  // 20,5 rounds to 20: 19 days after the start
      {"21.5", "0", 0, "31/01/2024"},  // 21,5 rounds to 22: 21 days after
      {"20", "10.9", 0, "08/02/2024"}, // 10,9 sold days count 10
      {"30", "0", 2, "10/02/2024"},    // two dates to disregard push the end two days
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CalcularDataFinalFerias(Data("10/01/2024"), Dec(c.dias), Dec(c.abono), c.datas).ParaTextoBR(), c.fim)
        << c.dias << " " << c.abono << " " << c.datas;
  EXPECT_EQ(DiasFeriasInteiros(Dec("20.5")), 20);
  EXPECT_EQ(DiasFeriasInteiros(Dec("21.5")), 22);
  EXPECT_EQ(DiasAbonoInteiros(Dec("10.9")), 10);
}

TEST(RegrasReciboFerias, DescontoSindicalEAdiantamento13) {
  EXPECT_TRUE(DescontaTaxaSindical(Data("15/07/2025"), Dec("21")));
  EXPECT_FALSE(DescontaTaxaSindical(Data("16/07/2025"), Dec("21")));
  EXPECT_FALSE(DescontaTaxaSindical(Data("15/07/2025"), Dec("20")));
  EXPECT_FALSE(DescontaTaxaSindical(TnData(), Dec("30")));

  EXPECT_EQ(PagaAdiantamento13(Data("08/07/2025"), std::string("1")), "1");
  EXPECT_EQ(PagaAdiantamento13(Data("08/07/2025"), std::nullopt), "0");
  EXPECT_EQ(PagaAdiantamento13(Data("05/01/2026"), std::string("1")), "0");
  EXPECT_EQ(PagaAdiantamento13(Data("01/12/2025"), std::string("1")), "0");

  EXPECT_EQ(DataBasePagamentoFerias(Data("01/07/2025"), 2).ParaTextoBR(), "29/06/2025");
  EXPECT_EQ(DataBasePagamentoFerias(Data("01/07/2025"), 1).ParaTextoBR(), "28/06/2025");
  EXPECT_EQ(TextoOrigemDadoRecibo(4), "AjusteManual");
  EXPECT_EQ(TextoOrigemDadoRecibo(5), "");
  EXPECT_EQ(TextoSituacaoPeriodo(7), "Quitado Coletivas");
  EXPECT_EQ(TextoCalculadoConforme("3"), "Programação Parcial");
}

// ---------------------------------------------------------------- on a module

// A receipt module of its own over RECIBOFERIAS that hands its hooks to the
// rules, as the receipt module does.
class TstRecibo : public TnDMClientDataSet {
 public:
  TstRecibo() : regras(*this) {}
  std::string TabelaPrincipal() const override { return "RECIBOFERIAS"; }
  std::string TextoSQL() const override {
    return "SELECT T.* FROM RECIBOFERIAS T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAINICIALFERIAS";
  }
  void ConfigurarCampo(TnField* campo) override {
    TnDMClientDataSet::ConfigurarCampo(campo);
    regras.ConfigurarCampo(campo);
  }
  void ConfigurarAutoValor(TnField* campo) override {
    TnDMClientDataSet::ConfigurarAutoValor(campo);
    regras.ConfigurarAutoValor(campo);
  }
  void nClientDataSetNewRecord() override {
    auto& ds = nClientDataSet();
    ds.FieldByName("CODIGOEMPRESA").DefinirValor(1);
    ds.FieldByName("TIPORECIBO").DefinirValor(tipoRecibo);
    ds.FieldByName("FORMAGERACAO").DefinirValor(0);
    ds.FieldByName("NUMEROPARCELA").DefinirValor(0);
    ds.FieldByName("ORIGEMDADO").DefinirValor(kOrigemDigitado);
    regras.SetAtualizarDiasADesconsiderarSind(true);
  }
  void nClientDataSetChange(TnField& campo) override { regras.CampoAlterado(campo); }
  void nClientDataSetDefIntExit(TnField& campo) override { regras.CampoSaiu(campo); }

  TnRegrasReciboFerias regras;
  int tipoRecibo = kReciboNormal;
};

// The demo company: Bruno (contract 2, admitted 03/06/2024) with his open
// period from 03/06/2024, Ana (1) with her first period paid and the second open.
class RegrasReciboFeriasTeste : public teste::TnTesteCadastrosGerais {
 protected:
  std::unique_ptr<TstRecibo> Modulo(int tipoRecibo = kReciboNormal, bool formulario = false) {
    auto dm = std::make_unique<TstRecibo>();
    dm->tipoRecibo = tipoRecibo;
    dm->SetHeadless(!formulario);
    dm->AfterConstruction();
    if (formulario) dm->regras.SetModos({.formulario = true});
    dm->regras.SetExibirAviso([this](const std::string& m) { avisos.push_back(m); });
    return dm;
  }
  static std::string D(TnDMClientDataSet& dm, const char* campo) {
    const TnField& f = dm.nClientDataSet().FieldByName(campo);
    return f.EhNulo() ? std::string() : f.ComoData().ParaTextoBR();
  }
  static std::string T(TnDMClientDataSet& dm, const char* campo) {
    return dm.nClientDataSet().FieldByName(campo).ComoString();
  }
  // A new receipt typed field by field, left unposted.
  static void Novo(TnDMClientDataSet& dm, const TnParesCampo& campos) {
    dm.nClientDataSet().Append();
    for (const auto& [campo, texto] : campos) DigitarCampo(dm, campo, texto);
  }
  // Every demo worker is in union 1, whose agreement runs from 01/01/2024.
  void AdiantamentoNaConvencao(const char* adto13) {
    Conexao().Executar(std::string("UPDATE SINDCONVENCAO SET ADTO13FERIAS = '") + adto13 + "' WHERE CODIGOSIND = 1");
  }
  std::vector<std::string> avisos;
};

// The command line's receipt: Bruno from 08/07/2025, 30 days.
TEST_P(RegrasReciboFeriasTeste, ContratoEInicioDerivamPeriodoDatasEResumo) {
  auto dm = Modulo();
  Novo(*dm, {{"CODIGOFUNCCONTR", "2"}});
  EXPECT_EQ(D(*dm, "DATAINICIAL"), "03/06/2024");
  EXPECT_EQ(D(*dm, "DATAINICIALFERIAS"), TnData::Hoje().ParaTextoBR());
  DigitarCampo(*dm, "DATAINICIALFERIAS", "08/07/2025");
  EXPECT_EQ(T(*dm, "DIASFERIAS"), "30.00");  // the balance suggested
  DigitarCampo(*dm, "DIASFERIAS", "30");
  EXPECT_EQ(D(*dm, "DATAFINALFERIAS"), "06/08/2025");
  EXPECT_EQ(D(*dm, "DATAPGTO"), "04/07/2025");
  EXPECT_EQ(D(*dm, "DATARETORNOFERIAS"), "07/08/2025");
  EXPECT_EQ(T(*dm, "PAGAADTO13"), "0");  // no union
  EXPECT_EQ(T(*dm, "CONCESSAOABONO"), "2");
  EXPECT_EQ(D(*dm, "DATAABONO"), "");
  EXPECT_EQ(T(*dm, "ORIGEMDADO"), "2");
  EXPECT_EQ(T(*dm, "CODIGOUSUARIO"), std::to_string(PegarCodigoUsuario()));
  const std::vector<std::pair<std::string, std::string>> resumo{
      {kCapSituacaoPeriodo, "Aberto"},     {kCapCalculadoConforme, "Rotina Normal"},
      {kCapAvosFerias, "12"},              {kCapSalarioContratual, dm->regras.ResumoParaExibir()[3].second},
      {kCapDiasDireito, "30,00"},          {kCapDiasJaPagos, "0,00"},
      {kCapDiasAbonoJaPagos, "0,00"},      {kCapDiasFaltas, "0"},
      {kCapDiasAfastamento, "0"},          {kCapDiasLicRem, "0"},
      {kCapDiasLicMatern, "0"},            {kCapDiasServMilit, "0"},
      {kCapDiasSaldo, "30,00"}};
  EXPECT_EQ(dm->regras.ResumoParaExibir(), resumo);
  EXPECT_EQ(Erro(*dm, [&] { dm->Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAFINALFERIAS, DATAPGTO, DATARETORNOFERIAS FROM RECIBOFERIAS "
                   "WHERE CODIGOFUNCCONTR = 2"),
            "03/06/2024,06/08/2025,04/07/2025,07/08/2025;");
}

TEST_P(RegrasReciboFeriasTeste, DataDePagamentoVoltaAoDiaUtil) {
  struct Caso {
    const char *opcao, *inicio, *pagamento;
  };
  const Caso casos[] = {
      {"0", "01/07/2025", "27/06/2025"},  // 29/06 a Sunday
      {"1", "01/07/2025", "27/06/2025"},  // 28/06 a Saturday
      {"0", "08/07/2025", "04/07/2025"},
  };
  auto dm = Modulo();
  for (const Caso& c : casos) {
    Contexto().SetarValorExternalVar("gDiaPgtoFerias", c.opcao);
    EXPECT_EQ(CalcularDataPagamentoFerias(1, 2, Data(c.inicio)).ParaTextoBR(), c.pagamento) << c.opcao;
    Novo(*dm, {{"CODIGOFUNCCONTR", "2"}, {"DATAINICIALFERIAS", c.inicio}});
    EXPECT_EQ(D(*dm, "DATAPGTO"), c.pagamento) << c.opcao << " " << c.inicio;
    dm->Cancelar();
  }
}

TEST_P(RegrasReciboFeriasTeste, ContratoSemPeriodoAbertoAvisa) {
  auto dm = Modulo();
  Novo(*dm, {{"CODIGOFUNCCONTR", "4"}});
  EXPECT_EQ(avisos, std::vector<std::string>{kMsgNenhumPeriodoAquisAberto});
  EXPECT_EQ(D(*dm, "DATAINICIAL"), "");
  dm->Cancelar();
  avisos.clear();
  Novo(*dm, {{"CODIGOFUNCCONTR", "2"}});
  EXPECT_TRUE(avisos.empty());
  dm->Cancelar();
}

TEST_P(RegrasReciboFeriasTeste, AdiantamentoDo13PelaConvencao) {
  EXPECT_EQ(PegarSindicatoFuncionario(1, 2, Data("08/07/2025")), 1);
  EXPECT_EQ(PegarAdto13FeriasConvencao(1, Data("08/07/2025")), std::nullopt);  // not given
  AdiantamentoNaConvencao("1");
  EXPECT_EQ(PegarAdto13FeriasConvencao(1, Data("08/07/2025")), std::optional<std::string>("1"));
  EXPECT_EQ(PegarAdto13FeriasConvencao(1, Data("31/12/2023")), std::nullopt);  // before the agreement
  struct Caso {
    const char *inicio, *adto13;
  };
  const Caso casos[] = {{"08/07/2025", "1"}, {"01/12/2025", "0"}, {"05/01/2026", "0"}};
  auto dm = Modulo();
  for (const Caso& c : casos) {
    Novo(*dm, {{"CODIGOFUNCCONTR", "2"}, {"DATAINICIALFERIAS", c.inicio}});
    EXPECT_EQ(T(*dm, "PAGAADTO13"), c.adto13) << c.inicio;
    dm->Cancelar();
  }
}

TEST_P(RegrasReciboFeriasTeste, DescontosSindicaisPeloInicioEDias) {
  struct Caso {
    const char *inicio, *dias;
    bool habilitado;
  };
  const Caso casos[] = {{"15/07/2025", "21", true}, {"16/07/2025", "21", false}, {"15/07/2025", "20", false}};
  auto dm = Modulo();
  for (const Caso& c : casos) {
    Novo(*dm, {{"CODIGOFUNCCONTR", "2"}, {"DATAINICIALFERIAS", c.inicio}, {"DIASFERIAS", c.dias}});
    EXPECT_EQ(dm->EstadoCampo("DESCTAXASIND").enabled, c.habilitado) << c.inicio << " " << c.dias;
    EXPECT_EQ(dm->nClientDataSet().FieldByName("DESCTAXASIND").Required, c.habilitado) << c.inicio << " " << c.dias;
    dm->Cancelar();
  }
}

TEST_P(RegrasReciboFeriasTeste, ConcessaoDoAbonoDataEParcelas) {
  auto dm = Modulo();
  Novo(*dm, {{"CODIGOFUNCCONTR", "2"}, {"DATAINICIALFERIAS", "08/07/2025"}, {"DIASFERIAS", "20"},
             {"DIASABONO", "10"}});
  EXPECT_EQ(T(*dm, "CONCESSAOABONO"), "1");  // sold days proposed at the end
  EXPECT_EQ(D(*dm, "DATAFINALFERIAS"), "06/08/2025");
  EXPECT_EQ(D(*dm, "DATAABONO"), "28/07/2025");  // the day after the 20 days enjoyed
  DigitarCampo(*dm, "CONCESSAOABONO", "0");
  EXPECT_EQ(D(*dm, "DATAABONO"), "08/07/2025");
  DigitarCampo(*dm, "CONCESSAOABONO", "2");
  EXPECT_EQ(T(*dm, "DIASABONO"), "0.00");
  EXPECT_EQ(D(*dm, "DATAABONO"), "");
  EXPECT_FALSE(dm->EstadoCampo("NUMEROPARCELA").enabled);
  DigitarCampo(*dm, "DESCONTPARCELA", "1");
  EXPECT_TRUE(dm->EstadoCampo("NUMEROPARCELA").enabled);
  EXPECT_TRUE(dm->EstadoCampo("COMPETINICIAL").enabled);
  DigitarCampo(*dm, "NUMEROPARCELA", "3");
  DigitarCampo(*dm, "DESCONTPARCELA", "0");
  EXPECT_EQ(T(*dm, "NUMEROPARCELA"), "0");
  EXPECT_FALSE(dm->EstadoCampo("NUMEROPARCELA").enabled);
  dm->Cancelar();
}

TEST_P(RegrasReciboFeriasTeste, DatasADesconsiderarEmpurramOFim) {
  auto dm = Modulo();
  std::vector<TnData> grade{Data("15/07/2025"), Data("16/07/2025"), Data("20/09/2025")};
  dm->regras.SetGradeDatasDesconsiderar(
      {.ler = [&] { return grade; }, .gravar = [&](const std::vector<TnData>& d) { grade = d; }});
  Novo(*dm, {{"CODIGOFUNCCONTR", "2"}, {"DATAINICIALFERIAS", "08/07/2025"}, {"DIASFERIAS", "30"}});
  EXPECT_EQ(grade, (std::vector<TnData>{Data("15/07/2025"), Data("16/07/2025")}));  // the one outside dropped
  EXPECT_EQ(D(*dm, "DATAFINALFERIAS"), "08/08/2025");
  EXPECT_FALSE(dm->regras.AtualizarDiasADesconsiderarSind());
  dm->Cancelar();
}

TEST_P(RegrasReciboFeriasTeste, ReciboColetivoMostraDecimaisEDesabilitaCampos) {
  auto normal = Modulo(kReciboNormal);
  normal->nClientDataSet().Append();
  normal->ConfigurarCampo(nullptr);
  EXPECT_EQ(normal->nClientDataSet().FieldByName("DIASFERIAS").DisplayFormat, "#0");
  EXPECT_TRUE(normal->EstadoCampo("PAGAADTO13").enabled);
  normal->Cancelar();
  auto coletivo = Modulo(kReciboColetivo);
  coletivo->nClientDataSet().Append();
  coletivo->ConfigurarCampo(nullptr);
  EXPECT_EQ(coletivo->nClientDataSet().FieldByName("DIASFERIAS").DisplayFormat, "#,##0.00");
  for (const char* c :
       {"DIASFERIAS", "DIASABONO", "PAGAADTO13", "DATAPGTO", "DESCADTO", "DESCONTPARCELA", "DIASPREMIO", "DESCPARVALE",
        "NUMEROPARCELA", "COMPETINICIAL"})
    EXPECT_FALSE(coletivo->EstadoCampo(c).enabled) << c;
  coletivo->Cancelar();
}

TEST_P(RegrasReciboFeriasTeste, ConcessaoDoAbonoNoFormularioSoComDiasInteiros) {
  auto dm = Modulo(kReciboNormal, true);
  Novo(*dm, {{"CODIGOFUNCCONTR", "2"}, {"DATAINICIALFERIAS", "08/07/2025"}, {"DIASFERIAS", "20"},
             {"DIASABONO", "10"}});
  EXPECT_TRUE(dm->EstadoCampo("CONCESSAOABONO").enabled);
  DigitarCampo(*dm, "DIASABONO", "0");
  EXPECT_FALSE(dm->EstadoCampo("CONCESSAOABONO").enabled);
  EXPECT_EQ(T(*dm, "CONCESSAOABONO"), "2");
  dm->Cancelar();
}

// A closed period keeps its stored counts; an open one recounts them up to
// the vacation start.
TEST_P(RegrasReciboFeriasTeste, ResumoDoPeriodoAbertoEDoQuitado) {
  teste::SemearPeriodoComFaltasEPeriodoQuitado(Conexao());
  auto dm = Modulo();
  Novo(*dm, {{"CODIGOFUNCCONTR", "1"}, {"DATAINICIALFERIAS", "03/03/2025"}});
  const TnResumoPeriodoAquis& r = dm->regras.Resumo();
  EXPECT_EQ(D(*dm, "DATAINICIAL"), "01/02/2024");
  EXPECT_EQ(r.situacPeriodo, 1);
  EXPECT_EQ(r.diasFaltas, 6);  // recounted
  EXPECT_EQ(r.avosFerias, 12);
  EXPECT_EQ(r.diasDireito, Dec("24"));  // six absences
  EXPECT_EQ(r.diasSaldo, Dec("20"));
  EXPECT_EQ(dm->regras.DiasDireitoTotal(), 24);
  dm->Cancelar();
  // Bruno's period, closed: its stored counts.
  dm->nClientDataSet().Append();
  DigitarCampo(*dm, "CODIGOFUNCCONTR", "2");  // no open period any more
  dm->nClientDataSet().FieldByName("DATAINICIAL").DefinirValor(Data("03/06/2024"));
  DigitarCampo(*dm, "DATAINICIALFERIAS", "08/07/2025");
  EXPECT_EQ(dm->regras.Resumo().situacPeriodo, 2);
  EXPECT_EQ(dm->regras.Resumo().diasFaltas, 3);
  EXPECT_EQ(dm->regras.Resumo().diasServMilit, 7);
  EXPECT_EQ(dm->regras.Resumo().diasJaPagos, Dec("30"));
  EXPECT_LE(dm->regras.Resumo().diasDireito, TnDecimal(dm->regras.DiasDireitoTotal()));
  dm->Cancelar();
}

TEST_P(RegrasReciboFeriasTeste, EstabilidadeDoSindicatoAposFerias) {
  auto dm = Modulo();
  // The demo union's only stability is of an accident (situation 4).
  Novo(*dm, {{"CODIGOFUNCCONTR", "2"}, {"DATAINICIALFERIAS", "08/07/2025"}});
  EXPECT_FALSE(dm->EstadoCampo("DIASESTABILIDADE").enabled);
  dm->Cancelar();
  // Vacations (situation 2, of type "02"): the latest start not after the vacation start.
  Semear("SINDESTABIL", {{"CODIGOSIND", 1}, {"CODIGOSIT", 2}, {"DATAINICIAL", Data("01/01/2024")}, {"DIAS", 30},
                         {"CODIGOESTABIL", 5}, {"CODIGOMOTIVO", 2}});
  Semear("SINDESTABIL", {{"CODIGOSIND", 1}, {"CODIGOSIT", 2}, {"DATAINICIAL", Data("01/01/2026")}, {"DIAS", 60},
                         {"CODIGOESTABIL", 6}, {"CODIGOMOTIVO", 3}});
  struct Caso {
    const char *inicio, *dias;
    int estabil, motivo;
  };
  const Caso casos[] = {{"08/07/2025", "30", 5, 2}, {"05/01/2026", "60", 6, 3}};
  for (const Caso& c : casos) {
    Novo(*dm, {{"CODIGOFUNCCONTR", "2"}, {"DATAINICIALFERIAS", c.inicio}});
    EXPECT_TRUE(dm->EstadoCampo("DIASESTABILIDADE").enabled) << c.inicio;
    EXPECT_EQ(T(*dm, "DIASESTABILIDADE"), c.dias) << c.inicio;
    EXPECT_EQ(dm->regras.CodigoEstabil(), c.estabil);
    EXPECT_EQ(dm->regras.CodigoMotivo(), c.motivo);
    EXPECT_EQ(dm->regras.CodigoSind(), 1);
    dm->Cancelar();
  }
}

// Through the receipt module: Ana's receipt opens with its period's summary.
TEST_P(RegrasReciboFeriasTeste, ReciboDaAnaAbreComOResumo) {
  auto& dm = Abrir<TnRuvDMReciboFerias>("TnRuvDMReciboFerias");
  auto& ds = dm.nClientDataSet();
  ds.First();
  ASSERT_FALSE(ds.Eof());
  ASSERT_EQ(ds.FieldByName("CODIGOFUNCCONTR").ComoInteger(), 1);
  dm.ConfigurarCampo(nullptr);  // the dataset configured, as on opening and scrolling
  std::map<std::string, std::string> resumo;
  std::vector<std::string> legendas;
  for (const auto& [legenda, valor] : dm.ResumoPeriodoAquisitivo()) {
    resumo[legenda] = valor;
    legendas.push_back(legenda);
  }
  EXPECT_EQ(legendas, (std::vector<std::string>{kCapSituacaoPeriodo, kCapCalculadoConforme, kCapAvosFerias,
                                                kCapSalarioContratual, kCapDiasDireito, kCapDiasJaPagos,
                                                kCapDiasAbonoJaPagos, kCapDiasFaltas, kCapDiasAfastamento,
                                                kCapDiasLicRem, kCapDiasLicMatern, kCapDiasServMilit, kCapDiasSaldo}));
  EXPECT_EQ(resumo[kCapAvosFerias], "12");
  EXPECT_EQ(resumo[kCapDiasDireito], "30,00");
  EXPECT_EQ(resumo[kCapCalculadoConforme], "Rotina Normal");
}

TAVIREL_NOS_DOIS_MOTORES(RegrasReciboFeriasTeste);

}  // namespace
}  // namespace nRegrasReciboFerias_U_test
}  // namespace corvane
