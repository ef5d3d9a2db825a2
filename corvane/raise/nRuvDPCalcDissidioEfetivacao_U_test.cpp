#include "nRuvDPCalcDissidioEfetivacao_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nDebitosDissidio_U.h"
#include "nRuvDissidioUtilPgto_U.h"
#include "nruvDPCalculoDissidio_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nSingleton_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/rules/nRegrasFeriasRescisao_U.h"
#include "platform/payroll/rules/nRuvDissidioUtilEfetivacao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPCalcDissidioEfetivacao_U_test {

using namespace fw;
using namespace fw::teste;

namespace {

// The demo's raise 1 (6 % from 03/2025, homologated 15/05/2025, one
// instalment of 100 % by 30/05/2025) of company 1, its periods laid out by
// the provisional calculation, whose results are then Ana's (contract 1)
// differences of the worked example: in each of 03/2025 and 04/2025 salary
// 180,00, INSS 21,60 (12 % bracket), FGTS 14,40, net 158,40.
class EfetivacaoDissidioTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    ExecutarSQLDireto("DELETE FROM EMPRESA WHERE CODIGOEMPRESA = 20");
    SelecionarDemo();
  }
  // The provisional run lays the grouping and the differences periods out.
  void Rascunho() {
    auto& rascunho = Abrir<TnruvDPCalculoDissidio>(kClasseCalculoDissidio);
    rascunho.DefinirParametro("pCodigoSindDissidio", "1");
    ASSERT_EQ(Erro([&] { rascunho.Processar(); }), "");
    marco_ = Periodo(5, "2025-03-01");
    abril_ = Periodo(5, "2025-04-01");
    agrupador_ = std::stoi(Linhas("SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 AND "
                                  "CODIGOTIPOCALC = 9"));
    ExecutarSQLDireto("DELETE FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO IN (" +
                      std::to_string(marco_) + ", " + std::to_string(abril_) + ")");
    for (const int periodo : {marco_, abril_})
      Diferencas(periodo, 1, {{1, "180.00"}, {70, "21.60"}, {5020, "158.40"}, {5030, "14.40"}});
  }
  void Diferencas(int periodo, int contrato, std::vector<std::pair<int, const char*>> itens) {
    for (const auto& [evento, valor] : itens)
      Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", contrato},
                               {"CODIGOEVENTO", evento}, {"BASEEVENTO", Decimal("0")}, {"REFEREVENTO", Decimal("0")},
                               {"VALOREVENTO", Decimal(valor)}, {"ORIGEMDADO", 1}});
  }
  int Periodo(int tipo, const char* compet) {
    return std::stoi(Linhas("SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 AND "
                            "CODIGOTIPOCALC = " + std::to_string(tipo) + " AND COMPET = '" + compet + "'"));
  }
  TnRuvDPCalcDissidioEfetivacao& Tela() {
    return Abrir<TnRuvDPCalcDissidioEfetivacao>(kClasseCalcDissidioEfetivacao);
  }
  std::string Rodar(TnRuvDPCalcDissidioEfetivacao& tela, const char* integracao = "3") {
    tela.DefinirParametro("pCodigoSindDissidio", "1");
    tela.DefinirParametro("pTipoIntegracao", integracao);
    return Erro([&] { tela.Processar(); });
  }
  std::string Pagamento() { return std::to_string(Periodo(7, "2025-05-01")); }
  static TnValor Decimal(const char* texto) { return TnValor(TnDecimal::DeTexto(texto)); }
  std::string Cpf(int contrato) {
    std::string cpf = Linhas("SELECT P.CPFFUNC FROM FUNCCONTRATO F JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
                             "F.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = 1 AND F.CODIGOFUNCCONTR = " +
                             std::to_string(contrato));
    return cpf.substr(0, cpf.size() - 1);
  }
  int marco_ = 0, abril_ = 0, agrupador_ = 0;
};

// The worked run: the payment period of 05/2025 under the grouping period
// (integration 3, document type 3, paid on the instalment's 30/05/2025),
// Ana's four entries (180,00 and 21,60 of each month), calculated to
// earnings 360,00, INSS 43,20 deducted as written, no IRRF (316,80 is below
// the 2.428,80 of the 05/2025 table), net 316,80; her instalment (100 %)
// with the four items, and its IRRF detail per incidence under her CPF.
TEST_P(EfetivacaoDissidioTeste, PagamentoDoDissidio) {
  Rascunho();
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela), "");
  const std::string p = Pagamento();
  EXPECT_EQ(Linhas("SELECT CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, TIPOINTEGRACAO, TIPODCTOCOMPL, "
                   "TIPOAPURACAOANTERIOR, DATAPGTO, DATAPGTODIRET, SEQ, CODIGOPERCALCULOAGRUPADOR, "
                   "CODIGOPERCALCCOMPL, POSSUIPARCELAMENTO, TIPOREGRATRIBCOMPL FROM PERIODOCALCULO WHERE "
                   "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " + p),
            "7,01/05/2025,01/05/2025,31/05/2025,3,3,3,30/05/2025,30/05/2025,0," + std::to_string(agrupador_) +
                ",,0,1;");
  EXPECT_EQ(Linhas("SELECT SEQ, CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO, ORIGEMDADO FROM EVENTOVARIAVEL WHERE "
                   "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " + p + " ORDER BY SEQ"),
            "1,1,1,180.00,1;2,1,70,21.60,1;3,1,1,180.00,1;4,1,70,21.60,1;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOPERCALCULO = " + p + " AND CODIGOEVENTO IN (1, 70, 5020, 5021, 5023) ORDER BY 1, 2"),
            "1,1,360.00;1,70,43.20;1,5020,316.80;1,5021,360.00;1,5023,43.20;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " + p +
                   " AND CODIGOEVENTO IN (71, 5030) AND VALOREVENTO <> 0"),
            "0;");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOPERCALCULODISSIDIO, CODIGOFUNCCONTR, CODIGOSINDDISSIDIOEMP, NUMPARCELA, "
                   "PERCENTUAL, PAGTO FROM SINDDISSIDIOCALCULOPARC"),
            "1," + p + ",1,1,1,100.00,30/05/2025;");
  EXPECT_EQ(Linhas("SELECT SEQ, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO, ORIGEMDADO FROM SINDDISSIDIOCALCULOPARCDET "
                   "ORDER BY SEQ"),
            "1," + std::to_string(marco_) + ",1,180.00,1;2," + std::to_string(marco_) + ",70,21.60,1;3," +
                std::to_string(abril_) + ",1,180.00,1;4," + std::to_string(abril_) + ",70,21.60,1;");
  EXPECT_EQ(Linhas("SELECT INCIDESOCIALIRRF, VALOR, INDRRA, CPF, DATAPGTO FROM SINDDISSIDIOCALCULOPARCIRRF ORDER BY 1"),
            "11,360.00,N," + Cpf(1) + ",30/05/2025;41,43.20,N," + Cpf(1) + ",30/05/2025;");
  const std::string texto = tela.Mensagens().EmTexto();
  EXPECT_NE(texto.find(std::string(kMsgCriadoPeriodosComplementares) + "\n  [info] " +
                       kMsgPeriodoCompl + p),
            std::string::npos)
      << texto;
  EXPECT_NE(texto.find(std::string(kMsgCalculadoPeriodo) + p + " - 05/2025"), std::string::npos) << texto;
  EXPECT_FALSE(tela.Mensagens().TemErro()) << texto;
}

// A second run reuses the payment period: the entries it wrote are written
// again after the one a user typed, which stays and is paid too.
TEST_P(EfetivacaoDissidioTeste, SegundaExecucaoMantemLancamentoDigitado) {
  Rascunho();
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela), "");
  const std::string p = Pagamento();
  Semear("EVENTOVARIAVEL", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", std::stoi(p)}, {"SEQ", 10},
                            {"CODIGOFUNCCONTR", 1}, {"CODIGOEVENTO", 100}, {"REFEREVENTO", Decimal("0")},
                            {"VALOREVENTO", Decimal("50.00")}, {"ORIGEMDADO", 2}, {"BUSCARULTVALORCALC", "0"}});
  ASSERT_EQ(Rodar(tela), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 AND CODIGOTIPOCALC = 7"), "1;");
  EXPECT_EQ(Linhas("SELECT SEQ, CODIGOEVENTO, ORIGEMDADO FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOPERCALCULO = " + p + " ORDER BY SEQ"),
            "10,100,2;11,1,1;12,70,1;13,1,1;14,70,1;");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " +
                   p + " AND CODIGOFUNCCONTR = 1 AND CODIGOEVENTO IN (100, 5021) ORDER BY 1"),
            "100,50.00;5021,410.00;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM SINDDISSIDIOCALCULOPARC"), "1;");
}

// A raise without instalments gets no payment period; a linked company
// without the raise's grouping period is refused with a line; a payslip
// choice outside the two is refused; "Junto com o Cálculo Mensal" gives 5.
TEST_P(EfetivacaoDissidioTeste, CasosSemPeriodoDePagamento) {
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela), "");
  EXPECT_NE(tela.Mensagens().EmTexto().find("[erro] Empresa 1" + std::string(kMsgSemPeriodoAgrupadorEfetivacao)),
            std::string::npos)
      << tela.Mensagens().EmTexto();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1"), "0;");
  EXPECT_NE(Rodar(tela, "4"), "");
  Rascunho();
  ExecutarSQLDireto("DELETE FROM SINDDISSIDIOPARCELA WHERE CODIGOSINDDISSIDIO = 1");
  ASSERT_EQ(Rodar(tela), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 AND CODIGOTIPOCALC = 7"), "0;");
  Semear("SINDDISSIDIOPARCELA", {{"CODIGOSINDDISSIDIO", 1}, {"NUMPARCELA", 1}, {"COMPET", TnValor(*TnData::LerISO("2025-05-01"))},
                                 {"PERCENTUAL", Decimal("100")}, {"DATALIMITEPGTO", TnValor(*TnData::LerISO("2025-05-30"))}});
  ASSERT_EQ(Rodar(tela, "5"), "");
  EXPECT_EQ(Linhas("SELECT TIPOINTEGRACAO FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 AND CODIGOTIPOCALC = 7"),
            "5;");
}

// A settled debt of a differences period stops the run before any period is written.
TEST_P(EfetivacaoDissidioTeste, RecibosBaixadosImpedem) {
  Rascunho();
  Semear("DEBITOFOLHA", {{"CHAVEDEBITOFOLHA", 990003}, {"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1},
                         {"CODIGOPERCALCULO", marco_}, {"SITUACAODEBITO", 2}});
  auto& tela = Tela();
  EXPECT_EQ(Rodar(tela), kMsgRecibosBaixadosDissidio);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 AND CODIGOTIPOCALC = 7"), "0;");
}

// The instalments' edge cases, on the worked run's payment period: the
// payment period's IRRF item (structure 98.03) spread over Ana's two net
// values in proportion, the last share taking the rest (5,01 + 5,00 =
// 10,01); nothing spread into Bruno's instalment of a single item; a
// contract outside the payment period gets no instalment.
TEST_P(EfetivacaoDissidioTeste, ParcelasCasos) {
  Rascunho();
  Diferencas(marco_, 2, {{1, "132.00"}, {5020, "116.16"}});
  auto& tela = Tela();
  ASSERT_EQ(Rodar(tela), "");
  const int p = std::stoi(Pagamento());
  ExecutarSQLDireto("UPDATE CALCULOEVENTO SET VALOREVENTO = 10.01 WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " +
                    std::to_string(p) + " AND CODIGOEVENTO = 71");
  for (const int contrato : {1, 2})
    if (Linhas("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " + std::to_string(p) +
               " AND CODIGOFUNCCONTR = " + std::to_string(contrato) + " AND CODIGOEVENTO = 71") == "0;")
      Diferencas(p, contrato, {{71, "10.01"}});
  ExecutarSQLDireto("DELETE FROM SINDDISSIDIOCALCULOPARCDET");
  ExecutarSQLDireto("DELETE FROM SINDDISSIDIOCALCULOPARC");
  const auto pagar = [&] {
    auto pgto = TnSingleton<TnRuvDissidioUtilPgto>::GetInstance();
    pgto->FCodigoEmpresa = 1;
    pgto->FCodigoSindDissidio = 1;
    pgto->FCodigoPerCalculoDissidio = p;
    pgto->FDataPagamento = *TnData::LerISO("2025-05-30");
    pgto->FParametrosFuncionario = {};
    pgto->FListaFuncionario =
        "SELECT 1 FROM FUNCCONTRATO F WHERE F.CODIGOEMPRESA = C.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR";
    pgto->InserirPagamento();
  };
  ASSERT_EQ(Erro(pagar), "");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, SEQ, CODIGOEVENTO, VALOREVENTO FROM SINDDISSIDIOCALCULOPARCDET WHERE "
                   "CODIGOEVENTO = 71 ORDER BY 1, 2"),
            "1,5,71,5.01;1,6,71,5.00;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, COUNT(*) FROM SINDDISSIDIOCALCULOPARCDET GROUP BY CODIGOFUNCCONTR ORDER BY 1"),
            "1,6;2,1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM SINDDISSIDIOCALCULOPARCDET WHERE CODIGOEVENTO >= 5000"), "0;");
  ExecutarSQLDireto("DELETE FROM SINDDISSIDIOCALCULOPARCDET");
  ExecutarSQLDireto("DELETE FROM SINDDISSIDIOCALCULOPARC");
  ExecutarSQLDireto("DELETE FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " + std::to_string(p) +
                    " AND CODIGOFUNCCONTR = 2");
  ASSERT_EQ(Erro(pagar), "");
  EXPECT_EQ(Linhas("SELECT DISTINCT CODIGOFUNCCONTR FROM SINDDISSIDIOCALCULOPARC"), "1;");
  TnSingleton<TnRuvDissidioUtilPgto>::ReleaseInstance();
}

// The complementary terminations, as a table of cases on Bruno (contract 2)
// dismissed on 15/04/2025 with indemnified notice, his raise row starting
// 01/05/2025 with effect from 01/03/2025 (6 %): he gets a termination of
// type 5, sequence 2, paid on the effectuation's date, whose salary balance
// and notice are 6 % of the normal termination's; its items replace his in
// the April differences period (the system's items but 5041 and 5043 left
// out); the contract takes its payment date; the payment period leaves him
// out (the termination paid him). A typed movement row with a termination
// of another type than the normal one, or a raise row taking effect after
// the notice, gives none; Daniel, dismissed before the first competence,
// never gets one.
TEST_P(EfetivacaoDissidioTeste, RescisoesComplementares) {
  struct Caso {
    const char* nome;
    const char* efeito;  // the raise row's DATAEFEITO
    bool movimentoDigitado;
    bool gera;
  } casos[] = {
      {"alcançado pelo dissídio", "2025-03-01", false, true},
      {"efeito depois do aviso", "2025-05-20", false, false},
      {"movimento digitado e rescisão de outro tipo", "2025-03-01", true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    for (const char* tabela : {"SINDDISSIDIOCALCULOPARCIRRF", "SINDDISSIDIOCALCULOPARCDET", "SINDDISSIDIOCALCULOPARC"})
      ExecutarSQLDireto(std::string("DELETE FROM ") + tabela);
    // The raise's periods of the case before.
    for (const char* tabela : {"CALCULOEVENTO", "EVENTOVARIAVEL", "FUNCPERCALCULO", "DEBITOFOLHA", "IMPOSTOCALCULO"})
      ExecutarSQLDireto(std::string("DELETE FROM ") + tabela + " WHERE CODIGOPERCALCULO IN (SELECT CODIGOPERCALCULO FROM "
                        "PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOSINDDISSIDIOEMP = 1)");
    ExecutarSQLDireto("DELETE FROM PERIODOCALCULOOUTINF WHERE CODIGOPERCALCULO IN (SELECT CODIGOPERCALCULO FROM "
                      "PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOSINDDISSIDIOEMP = 1)");
    ExecutarSQLDireto("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOSINDDISSIDIOEMP = 1");
    for (const char* tabela : {"RESCISAOEVENTO", "RESCISAORATEIO", "RESCISAOMOVIM", "RESCISAO"})
      ExecutarSQLDireto(std::string("DELETE FROM ") + tabela + " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
    ExecutarSQLDireto("DELETE FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
    ExecutarSQLDireto("DELETE FROM FUNCSALARIO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND CODIGOSINDDISSIDIOEMP = 1");
    Selecionar(fw::teste::kEmpresaDemo, fw::teste::kPeriodoDemo, "01/01/2025", "31/12/2025");
    auto& dm = Abrir("TnRuvDMRescisao");
    Responder({"Não Alterar - A Data Está Correta"});
    ASSERT_EQ(Erro(dm,
                   [&] {
                     Digitar(dm, {{"CODIGOFUNCCONTR", "2"},
                                  {"COMPLEMENTAR", "1"},
                                  {"CODIGOCAUSA", "2"},
                                  {"AVISOPREVIO", "2"},
                                  {"DATAAVPREVIO", "15/04/2025"},
                                  {"DATARESC", "15/04/2025"}});
                     dm.Gravar();
                   }),
              "");
    payroll::TCalculoFolha normal;
    normal.CodigoTipoCalc = static_cast<int>(payroll::TnTipoCalculoFolha::tcRescisao);
    normal.Empresas = "1";
    normal.Contratos = "2";
    normal.Complementar = 1;
    normal.ExecutarCalculo(Conexao());
    const std::string saldo = Linhas("SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND "
                                     "CODIGOFUNCCONTR = 2 AND COMPLEMENTAR = 1 AND CODIGOEVENTO = 180");
    Semear("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"DATAINICIAL", TnValor(*TnData::LerISO("2025-05-01"))},
                           {"SEQ", 1}, {"CODIGOMOTIVO", 3}, {"TIPOSALARIO", 1}, {"VALORSAL", Decimal("2565.20")},
                           {"PERCAUMENTO", Decimal("6")}, {"DATAEFEITO", TnValor(*TnData::LerISO(c.efeito))},
                           {"CODIGOSINDDISSIDIOEMP", 1}});
    if (c.movimentoDigitado) {
      ExecutarSQLDireto("UPDATE RESCISAO SET TIPORESCISAO = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
      Semear("RESCISAO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"COMPLEMENTAR", 9}, {"TIPORESCISAO", 3},
                          {"DATARESC", TnValor(*TnData::LerISO("2025-04-15"))},
                          {"DATAPGTORESC", TnValor(*TnData::LerISO("2025-04-25"))}});
      Semear("RESCISAOMOVIM", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 2}, {"COMPLEMENTAR", 9}, {"CODIGOEVENTO", 100},
                               {"SEQ", 1}, {"REFEREVENTO", Decimal("0")}, {"VALOREVENTO", Decimal("10")}, {"ORIGEMDADO", 2}});
    }
    Rascunho();
    const int abril = abril_;
    Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", abril}, {"CODIGOFUNCCONTR", 2}});
    Diferencas(abril, 2, {{1, "99.99"}});
    auto& tela = Tela();
    ASSERT_EQ(Rodar(tela), "");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 51 AND "
                     "CODIGOSINDDISSIDIOEMP = 1"),
              "0;");
    const std::string tipo5 = Linhas("SELECT COMPLEMENTAR, TIPORESCISAO, DATAPGTORESC FROM RESCISAO WHERE CODIGOEMPRESA = 1 "
                                     "AND CODIGOFUNCCONTR = 2 AND CODIGOSINDDISSIDIOEMP = 1");
    if (!c.gera) {
      EXPECT_EQ(tipo5, "") << tela.Mensagens().EmTexto();
      EXPECT_FALSE(tela.Mensagens().TemErro()) << tela.Mensagens().EmTexto();
      continue;
    }
    EXPECT_EQ(tipo5, "2,5,30/05/2025;") << tela.Mensagens().EmTexto();
    ASSERT_NE(saldo, "");
    const TnDecimal seis = TnDecimal::DeTexto(saldo.substr(0, saldo.size() - 1)) * TnDecimal::DeTexto("0.06");
    EXPECT_EQ(Linhas("SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND "
                     "COMPLEMENTAR = 2 AND CODIGOEVENTO = 180"),
              seis.Arredondar(2).ParaTexto() + ";")
        << tela.Mensagens().EmTexto();
    EXPECT_EQ(Linhas("SELECT DATAPGTORESCCOMPL FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"),
              "30/05/2025;");
    // The movement took his entries once: importing them again adds nothing.
    const std::string movimento = Linhas("SELECT CODIGOEVENTO, SEQ, ORIGEMDADO FROM RESCISAOMOVIM WHERE CODIGOEMPRESA = 1 "
                                         "AND CODIGOFUNCCONTR = 2 AND COMPLEMENTAR = 2 ORDER BY 1, 2");
    EXPECT_NE(movimento, "");
    EXPECT_EQ(payroll::ImportarEvFixVarParaRescisaoMovim(Conexao(), 1, 2, *TnData::LerISO("2025-04-15"), 2), 0);
    EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, SEQ, ORIGEMDADO FROM RESCISAOMOVIM WHERE CODIGOEMPRESA = 1 AND "
                     "CODIGOFUNCCONTR = 2 AND COMPLEMENTAR = 2 ORDER BY 1, 2"),
              movimento);
    // April's differences period holds the termination's items now.
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " +
                     std::to_string(abril) + " AND CODIGOFUNCCONTR = 2 AND VALOREVENTO = 99.99"),
              "0;");
    EXPECT_EQ(Linhas("SELECT CODIGOEVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " +
                     std::to_string(abril) + " AND CODIGOFUNCCONTR = 2 AND CODIGOEVENTO = 180"),
              "180;");
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " +
                     std::to_string(abril) + " AND CODIGOFUNCCONTR = 2 AND CODIGOEVENTO >= 5000 AND CODIGOEVENTO NOT "
                     "IN (5041, 5043)"),
              "0;");
    // The payment period leaves him out.
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " + Pagamento() +
                     " AND CODIGOFUNCCONTR = 2"),
              "0;");
    // A second run replaces the termination, the same sequence again.
    ASSERT_EQ(Rodar(tela), "");
    EXPECT_EQ(Linhas("SELECT COMPLEMENTAR FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND "
                     "CODIGOSINDDISSIDIOEMP = 1"),
              "2;");
  }
}

// Differences of competences of an earlier year than the payment are
// accumulated income: Ana's 5.000,00 (INSS 600,00) of each month, moved to
// 03/2024 and 04/2024 and paid on 30/05/2025, withhold 625,78 (the 05/2025
// table times 2: 10.000,00 less twice the simplified 607,20 = 8.785,60 at
// 22,5 % less 2 x 675,49), not the 1.511,27 of one month's income; the IRRF
// detail carries INDRRA "S". The termination screen's call runs the same
// effectuation for the one worker.
TEST_P(EfetivacaoDissidioTeste, RendimentosAcumuladosEChamadaDaRescisao) {
  Rascunho();
  ExecutarSQLDireto("DELETE FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO IN (" +
                    std::to_string(marco_) + ", " + std::to_string(abril_) + ")");
  for (const int periodo : {marco_, abril_})
    Diferencas(periodo, 1, {{1, "5000.00"}, {70, "600.00"}, {5020, "4400.00"}});
  ExecutarSQLDireto("UPDATE PERIODOCALCULO SET COMPET = '2024-03-01' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " +
                    std::to_string(marco_));
  ExecutarSQLDireto("UPDATE PERIODOCALCULO SET COMPET = '2024-04-01' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " +
                    std::to_string(abril_));
  TnControleMensagem arvore;
  EXPECT_TRUE(payroll::TnRuvDissidioUtil::actCalcularDissidioEfetivacao("1", "1", "1", "30/05/2025", nullptr, &arvore))
      << arvore.EmTexto();
  const std::string p = Pagamento();
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " +
                   p + " AND CODIGOFUNCCONTR = 1 AND CODIGOEVENTO IN (1, 70, 71) ORDER BY 1"),
            "1,10000.00;70,1200.00;71,625.78;")
      << arvore.EmTexto();
  EXPECT_EQ(Linhas("SELECT DISTINCT INDRRA FROM SINDDISSIDIOCALCULOPARCIRRF"), "S;");
  EXPECT_EQ(Linhas("SELECT DISTINCT CODIGOFUNCCONTR FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " + p),
            "1;");
}

// The GPS debts of the raise's periods are asked about before anything is
// written: "Não" cancels the run silently, no payment period made; a company
// the raise does not reach is listed and passed over.
TEST_P(EfetivacaoDissidioTeste, PerguntaDebitosGPSAntesDeGravar) {
  Rascunho();
  Semear("IMPOSTOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"CODIGOPERCALCULO", marco_}, {"SEQ", 7101},
                            {"CODIGOESTAB", 1}, {"CHAVEDEBITOGPS", 7101}, {"COMPROCESSO", "1"}});
  Semear("DEBITOGPS", {{"CHAVEDEBITOGPS", 7101}, {"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1}, {"TIPOGPS", 9},
                       {"SITUACAODEBITO", 1}, {"DATALCTOCTR", TnValor(*TnData::LerISO("2025-03-01"))},
                       {"DATAFINAL", TnValor(*TnData::LerISO("2025-03-31"))}, {"CHAVEORIGEM", "RUV-GPS(EMP)7101"}});
  auto& roteiro = Responder({"Não"});
  auto& tela = Tela();
  EXPECT_EQ(Rodar(tela), "");
  ASSERT_EQ(roteiro.Perguntas().size(), 1u);
  EXPECT_EQ(roteiro.Perguntas()[0].texto, std::string(kMsgPerguntaDebitoGPS) +
                                              " Código Empresa: 1, Débito de GPS: 7101\r\n\r\n" +
                                              kMsgRealizarLimpezaImposto);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 AND CODIGOTIPOCALC = 7"), "0;");
  Semear("EMPRESA", {{"CODIGOEMPRESA", 7}, {"NOMEEMPRESA", "Empresa Sete"}});
  Responder({"Sim"});
  tela.DefinirParametro("pCodigoEmpresa", "1;7");
  ASSERT_EQ(Rodar(tela), "");
  const std::string texto = tela.Mensagens().EmTexto();
  EXPECT_EQ(texto.substr(0, texto.find('\n', texto.find("0007")) + 1),
            std::string("[aviso] ") + kMsgEmpresaNaoVinculadaEfetivacao + "\n  [aviso] 0007 - Empresa Sete\n");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA FROM PERIODOCALCULO WHERE CODIGOSINDDISSIDIOEMP = 1 AND CODIGOTIPOCALC = 7"), "1;");
}

TAVIREL_NOS_DOIS_MOTORES(EfetivacaoDissidioTeste);

}  // namespace
}  // namespace nRuvDPCalcDissidioEfetivacao_U_test
}  // namespace corvane
