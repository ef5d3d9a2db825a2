#include "nRuvUtilValeBase_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvUtilValeBase_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

TnDecimal D(const char* texto) { return TnDecimal::DeTexto(texto); }

// ---- Generation in memory.

TEST(UtilValeGeracao, ValoresDasParcelas) {
  struct Caso {
    const char* liquido;
    int n;
    std::vector<const char*> valores;
  };
  const Caso casos[] = {
      {"100.00", 3, {"33.33", "33.33", "33.34"}},
      {"100.00", 6, {"16.67", "16.67", "16.67", "16.67", "16.67", "16.65"}},
      {"100.00", 1, {"100.00"}},
      {"0.05", 2, {"0.03", "0.02"}},  // half up: 0.025 -> 0.03
      {"100.00", 0, {}},
  };
  for (const auto& c : casos) {
    TnRuvUtilValeParams p;
    p.ValorLiquido(D(c.liquido)).NumeroParcela(c.n).CompetInicial(fw::teste::Data("01/03/2025"));
    const auto parcelas = TnRuvUtilValeBase::GerarParcelas(p, {});
    ASSERT_EQ(parcelas.size(), c.valores.size()) << c.liquido << " em " << c.n;
    TnDecimal soma;
    for (std::size_t i = 0; i < parcelas.size(); ++i) {
      EXPECT_EQ(parcelas[i].ValorParcela, D(c.valores[i])) << c.liquido << " em " << c.n << ", parcela " << i + 1;
      EXPECT_EQ(parcelas[i].TipoDesconto, kParcelaAPagar);
      soma = soma + parcelas[i].ValorParcela;
    }
    if (c.n > 0) {
      EXPECT_EQ(soma, D(c.liquido)) << c.liquido << " em " << c.n;
    }
  }
}

TEST(UtilValeGeracao, CompetenciasEStatus) {
  struct Caso {
    bool descontar;
    const char* ultimoCalculado;  // "" none
    std::vector<int> status;
  };
  const Caso casos[] = {
      {true, "01/04/2025", {4, 4, 1, 1}},
      {false, "01/04/2025", {1, 1, 1, 1}},
      {true, "", {1, 1, 1, 1}},
      {true, "01/06/2025", {4, 4, 4, 4}},
  };
  for (const auto& c : casos) {
    TnRuvUtilValeParams p;
    p.ValorLiquido(D("100")).NumeroParcela(4).CompetInicial(fw::teste::Data("01/03/2025")).DescontarValeEmFolha(c.descontar);
    const TnData ultimo = *c.ultimoCalculado ? fw::teste::Data(c.ultimoCalculado) : TnData();
    const auto parcelas = TnRuvUtilValeBase::GerarParcelas(p, ultimo);
    ASSERT_EQ(parcelas.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(parcelas[i].Compet, fw::teste::Data("01/03/2025").SomarMeses(i));
      EXPECT_EQ(parcelas[i].TipoDesconto, c.status[i]) << c.descontar << " " << c.ultimoCalculado << " " << i;
    }
  }
}

TEST(UtilValeGeracao, NumeroDaParcela) {
  const struct {
    const char* compet;
    int numero;
  } casos[] = {{"01/03/2025", 1}, {"01/04/2025", 2}, {"01/05/2025", 3}, {"01/06/2025", 4},
               {"01/03/2026", 13}, {"01/01/2025", 1}};
  for (const auto& c : casos)
    EXPECT_EQ(TnRuvUtilValeBase::NumeroDaParcela(fw::teste::Data(c.compet), fw::teste::Data("01/03/2025")), c.numero)
        << c.compet;
}

TEST(UtilValeMensagens, Textos) {
  EXPECT_EQ(MensagemValeJaDescontado(kCalculoRescisao),
            "Exclusão não permitida.\r\nO vale selecionado já foi descontado em um cálculo de Rescisão.\r\nPara "
            "realizar a exclusão, primeiro exclua o cálculo e, em seguida, exclua o vale.");
  EXPECT_EQ(MensagemParcelaPagaNaImportacao("C-77", 10, "Ana Souza"),
            "Na competência em que a importação está sendo realizada, o funcionário já possuiu uma parcela com "
            "status paga. (Número Contrato: C-77 / Funcionário: 10 - Ana Souza)");
}

// ---- On the demo database, both engines: company 9, contract 10, whose
// monthly payrolls of March and April 2025 are calculated.

constexpr int kEmpresa = 9;
constexpr int kContrato = 10;
constexpr int kEventoVale = 4901;   // structure 01.02.05
constexpr int kEventoOutro = 4902;  // another structure
constexpr int kTipoVale = 91;

class UtilValeTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Periodo(1, 1, "01/03/2025");
    Periodo(2, 1, "01/04/2025");
    Periodo(3, 21, "01/05/2025");  // not a monthly payroll
    for (int periodo : {1, 2, 3})
      Semear("FUNCPERCALCULO",
             {{"CODIGOEMPRESA", kEmpresa}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", kContrato}});
    // The advances of the demo are not this fixture's; codes of its own.
    Esvaziar({"VALE", "VALEPARCELA"});
    Conexao().Executar("DELETE FROM TIPOVALE WHERE CODIGOTIPOVALE = :T", {{"T", kTipoVale}});
    Conexao().Executar("DELETE FROM EVENTO WHERE CODIGOEVENTO IN (:A, :B)", {{"A", kEventoVale}, {"B", kEventoOutro}});
    Semear("TIPOVALE", {{"CODIGOTIPOVALE", kTipoVale}, {"DESCRTIPOVALE", "Vale"}, {"CODIGOEVENTO", kEventoVale}});
    Semear("EVENTO", {{"CODIGOEVENTO", kEventoVale}, {"DESCREVENTO", "Desconto de vale"}, {"CODIGOESTRUT", "01.02.05"}});
    Semear("EVENTO", {{"CODIGOEVENTO", kEventoOutro}, {"DESCREVENTO", "Outro"}, {"CODIGOESTRUT", "01.01.01"}});
  }

  void Periodo(int codigo, int tipo, const char* compet) {
    const TnData c = fw::teste::Data(compet);
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", kEmpresa},
                              {"CODIGOPERCALCULO", codigo},
                              {"CODIGOTIPOCALC", tipo},
                              {"COMPET", c},
                              {"DATAINICIALFOLHA", c},
                              {"DATAFINALFOLHA", c.FimDoMes()}});
  }

  // A normal advance of 10/02/2025 (SEQ 1) as the advance module describes it.
  static std::unique_ptr<TnRuvUtilValeParams> Vale(const char* liquido, int n, const char* competInicial,
                                                   bool descontar = false) {
    auto p = TnRuvUtilValeParams::New();
    p->CodigoEmpresa(kEmpresa)
        .CodigoFuncContr(kContrato)
        .DataVale(fw::teste::Data("10/02/2025"))
        .Sequencia(1)
        .OrigemDado(kOrigemDigitado)
        .CompetInicial(fw::teste::Data(competInicial))
        .NumeroParcela(n)
        .ValorLiquido(D(liquido))
        .DescontarValeEmFolha(descontar)
        .CodigoUsuario(7)
        .DataHoraLcto(TnDataHora::DeComponentes(2025, 2, 10, 9, 15));
    return p;
  }

  void SemearVale(const char* liquido, const char* competInicial) {
    Semear("VALE", {{"CODIGOEMPRESA", kEmpresa},
                    {"CODIGOFUNCCONTR", kContrato},
                    {"DATAVALE", fw::teste::Data("10/02/2025")},
                    {"SEQ", 1},
                    {"CODIGOTIPOVALE", kTipoVale},
                    {"VALORLIQUIDO", D(liquido)},
                    {"COMPETINICIAL", fw::teste::Data(competInicial)}});
  }

  void SemearParcela(const char* compet, int status, const char* valor, TnValor periodo = {}) {
    Semear("VALEPARCELA", {{"CODIGOEMPRESA", kEmpresa},
                           {"CODIGOFUNCCONTR", kContrato},
                           {"DATAVALE", fw::teste::Data("10/02/2025")},
                           {"SEQ", 1},
                           {"COMPET", fw::teste::Data(compet)},
                           {"TIPODESCONTO", status},
                           {"VALORPARCELA", D(valor)},
                           {"CODIGOPERCALCULO", periodo}});
  }

  std::string Parcelas() {
    return Linhas(
        "SELECT COMPET, NROPARCELA, TIPODESCONTO, VALORPARCELA FROM VALEPARCELA WHERE CODIGOEMPRESA = 9 "
        "ORDER BY DATAVALE, SEQ, COMPET");
  }

  std::shared_ptr<inRuvUtilValeBase> Servico() { return TnRuvUtilValeBase::New(Conexao()); }

  template <class F>
  static std::string Recusa(F&& f) {
    try {
      f();
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "";
  }
};

// ---- Statements.

TEST_P(UtilValeTeste, CadaComandoRodaNosDoisMotores) {
  SemearVale("100.00", "01/03/2025");
  SemearParcela("01/03/2025", 2, "50.00", 1);
  SemearParcela("01/04/2025", 1, "50.00");
  Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", kEmpresa},
                           {"CODIGOPERCALCULO", 1},
                           {"CODIGOFUNCCONTR", kContrato},
                           {"CODIGOEVENTO", kEventoVale}});
  const TnData marco = fw::teste::Data("01/03/2025");
  const TnParametros vale{{"pCODIGOEMPRESA", kEmpresa},
                          {"pCODIGOFUNCCONTR", kContrato},
                          {"pDATAVALE", fw::teste::Data("10/02/2025")},
                          {"pSEQ", 1}};
  auto linhas = [&](const std::string& sql, const TnParametros& p) {
    std::string s;
    for (auto r = Conexao().Abrir(sql, p); !r->Eof(); r->Next()) {
      for (int i = 0; i < r->FieldCount(); ++i) s += (i ? "," : "") + r->Fields(i).ComoString();
      s += ";";
    }
    return s;
  };
  EXPECT_EQ(linhas(TnRuvUtilValeSQL::SQLCarregarHistCalculo(), {{"pCodigoEmpresa", kEmpresa},
                                                                 {"pCodigoFuncContr", kContrato},
                                                                 {"pDataFim", fw::teste::Data("01/07/2025")},
                                                                 {"pDataIni", marco}}),
            "01/04/2025;");
  EXPECT_EQ(linhas(TnRuvUtilValeSQL::SQLConfirmarDescontarValeEmFolha(),
                   {{"pCodigoEmpresa", kEmpresa}, {"pCompetVale", fw::teste::Data("01/04/2025")}}),
            "9,3,10,01/05/2025,01/05/2025,31/05/2025;9,2,10,01/04/2025,01/04/2025,30/04/2025;");
  EXPECT_EQ(linhas(TnRuvUtilValeSQL::SQLParcela(), vale), "01/03/2025,2;01/04/2025,1;");
  EXPECT_EQ(linhas(TnRuvUtilValeSQL::SQLValidarCalculoSemDescontoFolha(), {{"pCODIGOEMPRESA", kEmpresa},
                                                                            {"pCODIGOFUNCCONTR", kContrato},
                                                                            {"pDATAVALE", fw::teste::Data("10/02/2025")},
                                                                            {"pCOMPET", marco}}),
            "10/02/2025,01/03/2025,50.00;");
  EXPECT_EQ(linhas(TnRuvUtilValeSQL::SQLValorDetalhamentoIgualMaster(), vale), "100.00,100.00;");
  EXPECT_EQ(Conexao().Abrir(TnRuvUtilValeSQL::SQLVerificarExistenciaValeParcelasCalculadas(), vale)->RecordCount(),
            1);
  EXPECT_EQ(linhas(TnRuvUtilValeSQL::SQLVerificarCalculoEventoEstrutura(),
                   {{"PCODIGOEMPRESA", kEmpresa}, {"PCOMPET", marco}, {"PCODIGOFUNCCONTR", kContrato}}),
            "01.02.05;");
  EXPECT_EQ(linhas(TnRuvUtilValeSQL::SQLVerificarCalculoRescisao(),
                   {{"PCODIGOEMPRESA", kEmpresa}, {"PCODIGOFUNCCONTR", kContrato}, {"PDATA", marco}}),
            "");
}

TEST_P(UtilValeTeste, UltimaAlteracaoEhAMaisRecente) {
  SemearVale("100.00", "01/03/2025");
  const struct {
    const char* compet;
    int usuario;
    TnValor momento;
  } parcelas[] = {{"01/03/2025", 3, TnDataHora::DeComponentes(2025, 3, 1, 8, 0)},
                  {"01/04/2025", 5, TnDataHora::DeComponentes(2025, 4, 2, 8, 0)},
                  {"01/05/2025", 4, TnDataHora::DeComponentes(2025, 3, 15, 8, 0)},
                  {"01/06/2025", 6, TnValor()}};  // no stamp
  for (const auto& p : parcelas)
    Semear("VALEPARCELA", {{"CODIGOEMPRESA", kEmpresa},
                           {"CODIGOFUNCCONTR", kContrato},
                           {"DATAVALE", fw::teste::Data("10/02/2025")},
                           {"SEQ", 1},
                           {"COMPET", fw::teste::Data(p.compet)},
                           {"VALORPARCELA", D("25")},
                           {"CODIGOUSUARIO", p.usuario},
                           {"DATAHORALCTO", p.momento}});
  auto r = Conexao().Abrir(TnRuvUtilValeSQL::SQLCarregarUltAlteracao(),
                           {{"pCODIGOEMPRESA", kEmpresa},
                            {"pCODIGOFUNCCONTR", kContrato},
                            {"pDATAVALE", fw::teste::Data("10/02/2025")},
                            {"pSEQ", 1}});
  ASSERT_EQ(r->RecordCount(), 1);
  EXPECT_EQ(r->FieldByName("CODIGOUSUARIO").ComoInteger(), 5);
  EXPECT_EQ(r->FieldByName("DATAHORALCTO").ComoDataHora(), TnDataHora::DeComponentes(2025, 4, 2, 8, 0));
}

// ---- Normal advances.

TEST_P(UtilValeTeste, RegerarParcelasDeUmValeNovo) {
  struct Caso {
    bool descontar;
    const char* esperado;
  };
  const Caso casos[] = {
      {false, "01/03/2025,1,1,25.00;01/04/2025,2,1,25.00;01/05/2025,3,1,25.00;01/06/2025,4,1,25.00;"},
      {true, "01/03/2025,1,4,25.00;01/04/2025,2,4,25.00;01/05/2025,3,1,25.00;01/06/2025,4,1,25.00;"},
  };
  for (const auto& c : casos) {
    Esvaziar({"VALEPARCELA"});
    Servico()->EhValeNormal().SetarParametros(Vale("100.00", 4, "01/03/2025", c.descontar)).RegerarParcelas();
    EXPECT_EQ(Parcelas(), c.esperado) << c.descontar;
    EXPECT_FALSE(Conexao().InTransaction());
  }
  EXPECT_EQ(Linhas("SELECT DISTINCT ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO FROM VALEPARCELA"),
            "2,7,10/02/2025 09:15:00;");
}

TEST_P(UtilValeTeste, RegerarValeComParcelasMantemAPagaERefazAsOutras) {
  SemearVale("300.00", "01/03/2025");
  SemearParcela("01/03/2025", kParcelaPaga, "100.00");
  SemearParcela("01/04/2025", kParcelaAPagar, "100.00");
  SemearParcela("01/05/2025", kParcelaNaoLancarEmFolha, "100.00");  // May: no monthly payroll yet
  // The value and the count changed: 400,00 in 4 from March.
  Servico()->EhValeNormal().SetarParametros(Vale("400.00", 4, "01/03/2025")).RegerarParcelas();
  EXPECT_EQ(Parcelas(),
            "01/03/2025,,4,100.00;01/04/2025,2,1,100.00;01/05/2025,3,1,100.00;01/06/2025,4,1,100.00;");
  // Saved again unchanged: the same rows.
  Servico()->EhValeNormal().SetarParametros(Vale("400.00", 4, "01/03/2025")).RegerarParcelas();
  EXPECT_EQ(Parcelas(),
            "01/03/2025,,4,100.00;01/04/2025,2,1,100.00;01/05/2025,3,1,100.00;01/06/2025,4,1,100.00;");
  // Fewer instalments: the unpaid ones past the new count go.
  Servico()->EhValeNormal().SetarParametros(Vale("200.00", 2, "01/03/2025")).RegerarParcelas();
  EXPECT_EQ(Parcelas(), "01/03/2025,,4,100.00;01/04/2025,2,1,100.00;");
}

TEST_P(UtilValeTeste, RegerarRecusadaNaoGravaNada) {
  SemearVale("300.00", "01/03/2025");
  SemearParcela("01/03/2025", kParcelaNaoLancarEmFolha, "100.00");  // a payroll of March went by without it
  SemearParcela("01/04/2025", kParcelaAPagar, "100.00");
  const std::string antes = Parcelas();
  EXPECT_EQ(Recusa([&] { Servico()->EhValeNormal().SetarParametros(Vale("600.00", 6, "01/03/2025")).RegerarParcelas(); }),
            kMsgExisteCalculoMensal);
  EXPECT_EQ(Parcelas(), antes);
  EXPECT_FALSE(Conexao().InTransaction());

  // A payroll of April discounted an advance of the contract: April's
  // instalment is not rewritten.
  Conexao().Executar("UPDATE VALEPARCELA SET TIPODESCONTO = 4 WHERE COMPET = :C", {{"C", fw::teste::Data("01/03/2025")}});
  Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", kEmpresa},
                           {"CODIGOPERCALCULO", 2},
                           {"CODIGOFUNCCONTR", kContrato},
                           {"CODIGOEVENTO", kEventoVale}});
  const std::string agora = Parcelas();
  EXPECT_EQ(Recusa([&] { Servico()->EhValeNormal().SetarParametros(Vale("600.00", 6, "01/03/2025")).RegerarParcelas(); }),
            MensagemValeJaDescontado(kCalculoFolhaMensal));
  EXPECT_EQ(Parcelas(), agora);
  EXPECT_FALSE(Conexao().InTransaction());
}

TEST_P(UtilValeTeste, BlocoQueFalhaNaoDeixaNada) {
  auto servico = Servico();
  servico->EhValeNormal().PrepararPersistencia(false);
  servico->SetarParametros(Vale("100.00", 2, "01/03/2025")).AdicionarBlock();
  // The same instalments again: the block's own inserts collide on the key.
  servico->SetarParametros(Vale("100.00", 2, "01/03/2025")).AdicionarBlock();
  EXPECT_THROW(servico->ExecutarBlocoComandos(), std::exception);
  EXPECT_EQ(Parcelas(), "");
  EXPECT_FALSE(Conexao().InTransaction());
  // The service can be prepared again afterwards.
  servico->PrepararPersistencia(false);
  servico->SetarParametros(Vale("100.00", 2, "01/03/2025")).AdicionarBlock();
  servico->ExecutarBlocoComandos();
  EXPECT_EQ(Parcelas(), "01/03/2025,1,1,50.00;01/04/2025,2,1,50.00;");
}

TEST_P(UtilValeTeste, BlocoNaoExecutadoSaiComOServico) {
  {
    auto servico = Servico();
    servico->EhValeNormal().PrepararPersistencia(false);
    servico->SetarParametros(Vale("100.00", 2, "01/03/2025")).AdicionarBlock();
  }
  EXPECT_FALSE(Conexao().InTransaction());
  EXPECT_EQ(Parcelas(), "");
}

TEST_P(UtilValeTeste, ValorDetalhamentoIgualMaster) {
  struct Caso {
    const char* liquido;
    std::vector<const char*> parcelas;
    bool igual;
  };
  const Caso casos[] = {
      {"1000.00", {}, true},  // no instalment
      {"1000.00", {"333.33", "333.33", "333.34"}, true},
      {"1000.00", {"333.33", "333.33", "333.33"}, false},  // 999,99
      {"0.30", {"0.10", "0.20"}, true},                     // not equal as binary floats
  };
  for (const auto& c : casos) {
    Esvaziar({"VALE", "VALEPARCELA"});
    SemearVale(c.liquido, "01/03/2025");
    for (std::size_t i = 0; i < c.parcelas.size(); ++i)
      SemearParcela(fw::teste::Data("01/03/2025").SomarMeses(static_cast<int>(i)).ParaTextoBR().c_str(), 1,
                    c.parcelas[i]);
    EXPECT_EQ(Servico()->SetarParametros(Vale(c.liquido, 0, "01/03/2025")).ValorDetalhamentoIgualMaster(), c.igual)
        << c.liquido << " em " << c.parcelas.size();
  }
}

// ---- Guards.

TEST_P(UtilValeTeste, GuardasDeCalculo) {
  Semear("RESCISAO", {{"CODIGOEMPRESA", kEmpresa},
                      {"CODIGOFUNCCONTR", kContrato},
                      {"COMPLEMENTAR", 0},
                      {"DATARESC", fw::teste::Data("15/06/2025")}});
  Semear("RESCISAOEVENTO",
         {{"CODIGOEMPRESA", kEmpresa}, {"CODIGOFUNCCONTR", kContrato}, {"COMPLEMENTAR", 0}, {"CODIGOEVENTO", kEventoVale}});
  Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", kEmpresa},
                           {"CODIGOPERCALCULO", 1},
                           {"CODIGOFUNCCONTR", kContrato},
                           {"CODIGOEVENTO", kEventoVale}});
  Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", kEmpresa},
                           {"CODIGOPERCALCULO", 2},
                           {"CODIGOFUNCCONTR", kContrato},
                           {"CODIGOEVENTO", kEventoOutro}});
  struct Caso {
    const char* competencia;
    std::string mensagem;
  };
  const Caso casos[] = {
      {"01/06/2025", MensagemValeJaDescontado(kCalculoRescisao)},     // terminated after it
      {"01/03/2025", MensagemValeJaDescontado(kCalculoRescisao)},     // the termination also covers it
      {"01/07/2025", ""},                                             // after the termination, nothing calculated
      {"30/12/1899", kMsgDataInvalidaValidacaoCalculo},
  };
  for (const auto& c : casos) {
    auto servico = Servico();
    servico->SetarParametros(Vale("100.00", 1, c.competencia));
    EXPECT_EQ(Recusa([&] { servico->ValidarCalculoCompetInicial(); }), c.mensagem) << c.competencia;
  }
  Esvaziar({"RESCISAO", "RESCISAOEVENTO"});
  const Caso semRescisao[] = {
      {"01/03/2025", MensagemValeJaDescontado(kCalculoFolhaMensal)},
      {"01/04/2025", ""},  // April's item is of another structure
      {"01/06/2025", ""},
  };
  for (const auto& c : semRescisao) {
    auto servico = Servico();
    servico->SetarParametros(Vale("100.00", 1, "01/05/2025"));
    EXPECT_EQ(Recusa([&] { servico->ValidarCalculoCompetencia(fw::teste::Data(c.competencia)); }), c.mensagem)
        << c.competencia;
    EXPECT_EQ(servico->Parametros().CompetInicial(), fw::teste::Data("01/05/2025"));
  }
  EXPECT_EQ(Recusa([&] { Servico()->SetarParametros(Vale("1", 1, "01/05/2025")).ValidarCalculoCompetencia({}); }),
            kMsgCompetenciaParcelaInvalida);
}

TEST_P(UtilValeTeste, GuardasDeExclusao) {
  SemearVale("400.00", "01/03/2025");
  SemearParcela("01/03/2025", kParcelaNaoLancarEmFolha, "100.00");
  SemearParcela("01/04/2025", kParcelaAPagar, "100.00");
  SemearParcela("01/06/2025", kParcelaQuitadaAntecipadamente, "100.00");
  struct Caso {
    const char* compet;
    int status;
    std::string mensagem;
  };
  const Caso casos[] = {
      {"01/03/2025", kParcelaNaoLancarEmFolha, kMsgExisteCalculoMensal},  // March and April calculated since
      {"01/04/2025", kParcelaAPagar, ""},
      {"01/06/2025", kParcelaQuitadaAntecipadamente, ""},  // no monthly payroll of June or later
  };
  for (const auto& c : casos) {
    auto p = Vale("400.00", 4, "01/03/2025");
    p->Competencia(fw::teste::Data(c.compet)).TipoDesconto(c.status);
    auto servico = Servico();
    servico->SetarParametros(std::move(p));
    EXPECT_EQ(Recusa([&] { servico->ValidarDeleteParcela(); }), c.mensagem) << c.compet;
  }

  EXPECT_EQ(Recusa([&] { Servico()->SetarParametros(Vale("400.00", 4, "01/03/2025")).VerificarValeParcelasCalculadas(); }),
            "");
  Conexao().Executar("UPDATE VALEPARCELA SET CODIGOPERCALCULO = 1 WHERE COMPET = :C", {{"C", fw::teste::Data("01/03/2025")}});
  EXPECT_EQ(Recusa([&] { Servico()->SetarParametros(Vale("400.00", 4, "01/03/2025")).VerificarValeParcelasCalculadas(); }),
            kMsgExisteCalculoMensal);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM VALEPARCELA"), "3;");  // the guards change nothing
}

// ---- Payroll-loan import.

class UtilValeImportacaoTeste : public UtilValeTeste {
 protected:
  static std::unique_ptr<TnRuvUtilValeParams> Emprestimo(const char* nrDoc, const char* valorParcela = "150.00") {
    auto p = TnRuvUtilValeParams::New();
    p->CodigoEmpresa(kEmpresa)
        .CodigoFuncContr(kContrato)
        .NomeFuncContr("Ana Souza")
        .CodigoTipoVale(kTipoVale)
        .DataVale(fw::teste::Data("10/02/2025"))
        .OrigemDado(kOrigemImportado)
        .CompetInicial(fw::teste::Data("01/03/2025"))
        .CompetFinal(fw::teste::Data("01/02/2026"))
        .InstFinanc("001")
        .NrDoc(nrDoc)
        .DataInicioContrat(fw::teste::Data("10/02/2025"))
        .DataFimContrato(fw::teste::Data("10/02/2026"))
        .TotalParcelas(12)
        .ValorParcela(D(valorParcela))
        .ValorEmprestimo(D("1800.00"))
        .ValorLiberado(D("1500.00"))
        .CodigoUsuario(7)
        .DataHoraLcto(TnDataHora::DeComponentes(2025, 5, 5, 10, 0));
    return p;
  }

  // The second pass of the import for the lines given.
  void Importar(std::vector<std::unique_ptr<TnRuvUtilValeParams>> linhas, const char* competencia,
                bool descontar = false) {
    auto servico = Servico();
    servico->PrepararPersistencia(true);
    for (auto& linha : linhas) {
      servico->SetarParametros(std::move(linha));
      servico->Parametros().CompetenciaInformada(fw::teste::Data(competencia)).DescontarValeEmFolha(descontar);
      servico->AdicionarBlock();
    }
    servico->ExecutarBlocoComandos();
  }

  std::string Cabecalhos() {
    return Linhas(
        "SELECT SEQ, NRDOC, COMPETINICIAL, COMPETENCIAINICIODESCONTO, VALORPARCELA, EHECONSIGNADO, ORIGEMDADO "
        "FROM VALE WHERE CODIGOEMPRESA = 9 ORDER BY SEQ");
  }
};

TEST_P(UtilValeImportacaoTeste, NovoEmprestimo) {
  std::vector<std::unique_ptr<TnRuvUtilValeParams>> linhas;
  linhas.push_back(Emprestimo("C1"));
  Importar(std::move(linhas), "01/05/2025");
  EXPECT_EQ(Cabecalhos(), "1,C1,10/02/2025,01/03/2025,150.00,1,3;");
  EXPECT_EQ(Parcelas(), "01/05/2025,3,1,150.00;");

  // A line without the imported competence is refused before anything is queued.
  auto servico = Servico();
  servico->PrepararPersistencia(true).SetarParametros(Emprestimo("C2"));
  EXPECT_EQ(Recusa([&] { servico->AdicionarBlock(); }), kMsgCompetenciaParcelaInvalida);
  servico->ExecutarBlocoComandos();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM VALE WHERE CODIGOEMPRESA = 9"), "1;");
}

TEST_P(UtilValeImportacaoTeste, DoisNovosDoMesmoDiaTomamSequenciasSeguidas) {
  SemearVale("100.00", "01/03/2025");  // SEQ 1
  Conexao().Executar("UPDATE VALE SET SEQ = 2");
  std::vector<std::unique_ptr<TnRuvUtilValeParams>> linhas;
  linhas.push_back(Emprestimo("C1"));
  linhas.push_back(Emprestimo("C2", "80.00"));
  Importar(std::move(linhas), "01/05/2025", true);
  EXPECT_EQ(Linhas("SELECT SEQ, NRDOC FROM VALE WHERE CODIGOEMPRESA = 9 ORDER BY SEQ"), "2,;3,C1;4,C2;");
  EXPECT_EQ(Linhas("SELECT SEQ, COMPET, TIPODESCONTO, VALORPARCELA FROM VALEPARCELA ORDER BY SEQ"),
            "3,01/05/2025,4,150.00;4,01/05/2025,4,80.00;");
}

TEST_P(UtilValeImportacaoTeste, EmprestimoEncontradoEhAtualizado) {
  std::vector<std::unique_ptr<TnRuvUtilValeParams>> maio;
  maio.push_back(Emprestimo("C1"));
  Importar(std::move(maio), "01/05/2025");
  std::vector<std::unique_ptr<TnRuvUtilValeParams>> junho;
  junho.push_back(Emprestimo("C1", "155.00"));
  Importar(std::move(junho), "01/06/2025");
  EXPECT_EQ(Cabecalhos(), "1,C1,10/02/2025,01/03/2025,155.00,1,3;");
  EXPECT_EQ(Parcelas(), "01/05/2025,3,1,150.00;01/06/2025,4,1,155.00;");
  // June again, with another value: its unpaid instalment is replaced.
  std::vector<std::unique_ptr<TnRuvUtilValeParams>> denovo;
  denovo.push_back(Emprestimo("C1", "160.00"));
  Importar(std::move(denovo), "01/06/2025");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM VALE WHERE CODIGOEMPRESA = 9"), "1;");
  EXPECT_EQ(Parcelas(), "01/05/2025,3,1,150.00;01/06/2025,4,1,160.00;");
}

TEST_P(UtilValeImportacaoTeste, ParcelaPagaNaCompetenciaImportada) {
  std::vector<std::unique_ptr<TnRuvUtilValeParams>> maio;
  maio.push_back(Emprestimo("C1"));
  Importar(std::move(maio), "01/05/2025", true);  // May's instalment paid
  ASSERT_EQ(Parcelas(), "01/05/2025,3,4,150.00;");

  struct Caso {
    bool periodoCalculado;
    const char* parcelas;
  };
  const Caso casos[] = {
      {true, "01/05/2025,3,4,150.00;"},  // a payroll of May is calculated: the instalment stays
      {false, "01/05/2025,3,1,170.00;"},
  };
  for (const auto& c : casos) {
    TnAviso avisos;
    auto servico = Servico();
    servico->PrepararPersistencia(true);
    servico->SetarParametros(Emprestimo("C1", "170.00"));
    servico->Parametros().Avisos(&avisos).CompetenciaInformada(fw::teste::Data("01/05/2025")).PeriodoCalculado(
        c.periodoCalculado);
    EXPECT_TRUE(servico->ConferirPeriodoComParcelaCalculada());
    // Another loan of the worker has none.
    servico->SetarParametros(Emprestimo("C9"));
    servico->Parametros().Avisos(&avisos).CompetenciaInformada(fw::teste::Data("01/05/2025"));
    EXPECT_FALSE(servico->ConferirPeriodoComParcelaCalculada());
    servico->ExecutarBlocoComandos();

    ASSERT_EQ(avisos.Itens().size(), 1u);
    EXPECT_EQ(avisos.Itens()[0].tipo, TnTipoAviso::Inconsistencia);
    EXPECT_EQ(avisos.Itens()[0].texto, MensagemParcelaPagaNaImportacao("C1", kContrato, "Ana Souza"));
    EXPECT_EQ(Cabecalhos(), "1,C1,10/02/2025,01/03/2025,170.00,1,3;");  // the header updated, never doubled
    EXPECT_EQ(Parcelas(), std::string(c.parcelas)) << c.periodoCalculado;
  }
  EXPECT_EQ(Linhas("SELECT VALORPAGO, CODIGOUSUARIO FROM VALEPARCELA"), "0.00,7;");
}

TEST_P(UtilValeTeste, NovoSemArgumentosUsaAConexaoDoContexto) {
  auto servico = TnRuvUtilValeBase::New();
  servico->EhValeNormal().SetarParametros(Vale("50.00", 1, "01/07/2025")).RegerarParcelas();
  EXPECT_EQ(Parcelas(), "01/07/2025,1,1,50.00;");
}

TAVIREL_NOS_DOIS_MOTORES(UtilValeTeste);
TAVIREL_NOS_DOIS_MOTORES(UtilValeImportacaoTeste);

}  // namespace
}  // namespace nRuvUtilValeBase_U_test
}  // namespace corvane
