#include "nRuvDMReciboIntermitente_U.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "nRuvDMIntermitenteEvento_U.h"
#include "nruvOCalculoIntermitente_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMReciboIntermitente_U_test {

using namespace fw;
namespace {

using fw::teste::Data;
using fw::teste::Dec;

// Íris (contract 77, category 111, admitted 03/03/2025, 15,00 an hour,
// the commercial schedule of 7:20 a day) convoked for the demo's event week,
// 10/03/2025 (Monday) to 16/03/2025 (Sunday).
class RuvDMReciboIntermitenteTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    SelecionarDemo();
    Esvaziar({"CALCULOPROF", "INTERMITENTEMOVIM", "INTERMITENTEEVENTO", "DIATRABINTERMITENTEDET", "DIATRABINTERMITENTE", "RECIBOINTERMITENTE",
              "FUNCCONTRINTERMHSCALC"});
    Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", 787}, {"NOMEFUNC", std::string("Íris Campos")},
                          {"CPFFUNC", std::string("529.982.247-25")}});
    Semear("FUNCCONTRATO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 77}, {"CODIGOFUNCPESSOA", 787},
                            {"DATAADM", Data("03/03/2025")}, {"CATEGESOCIAL", 111}, {"CODIGOTIPOCONTR", 1}});
    Semear("FUNCSALARIO", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 77}, {"DATAINICIAL", Data("03/03/2025")},
                           {"SEQ", 1}, {"TIPOSALARIO", 5}, {"VALORSAL", Dec("15.00")}});
    Semear("FUNCESCALA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 77}, {"DATAINICIAL", Data("03/03/2025")},
                          {"CODIGOESCALA", 1}});
    Semear("FUNCCONTRINTERMITENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 77}, {"CODIGOCONVOCACAO", 1},
                                     {"DATACONVOCACAO", Data("10/03/2025")}, {"DATAPAGAMENTO", Data("17/03/2025")},
                                     {"SITUACAO", 0}, {"STATUS", 2}});
  }
  TnRuvDMReciboIntermitente& Recibos() { return Abrir<TnRuvDMReciboIntermitente>(kClasseReciboIntermitente); }
  // The receipt typed as a person types it: the competence and the days
  // follow the convocation.
  TnRuvDMReciboIntermitente& NovoRecibo(const char* pagamento = "17/03/2025") {
    auto& dm = Recibos();
    IncluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "77"}, {"CODIGOCONVOCACAO", "1"},
                         {"DATAPGTO", pagamento}});
    return dm;
  }
  void DiasTrabalhados() {
    Semear("DIATRABINTERMITENTE", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 77}, {"CODIGOCONVOCACAO", 1},
                                   {"COMPET", Data("01/03/2025")}, {"CODIGOTIPOCALC", 1},
                                   {"SEQRECIBOINTERMITENTE", 1}});
    for (int dia = 10; dia <= 14; ++dia)
      Semear("DIATRABINTERMITENTEDET", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 77}, {"CODIGOCONVOCACAO", 1},
                                        {"COMPET", Data("01/03/2025")}, {"CODIGOTIPOCALC", 1},
                                        {"SEQRECIBOINTERMITENTE", 1},
                                        {"DIA", TnData::DeAnoMesDia(2025, 3, dia)}, {"HRSTRAB", 480}});
  }
  std::string Itens() {
    return Linhas("SELECT CODIGOEVENTO, VALOREVENTO FROM INTERMITENTEEVENTO WHERE CODIGOEMPRESA = 1 AND "
                  "CODIGOFUNCCONTR = 77 AND CODIGOEVENTO IN (240, 241, 242, 243, 244, 70, 72, 5021, 5023, 5020) "
                  "ORDER BY CODIGOEVENTO");
  }
  std::string Historico() {
    return Linhas("SELECT COMPET, STATUS FROM FUNCCONTRINTERMHSCALC WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 77");
  }
  // The worker's monthly period row at a competence (period of that type).
  void PeriodoMensal(int periodo) {
    Semear("FUNCPERCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", 77}});
  }
};

// CLT art. 452-A § 6; Lei 605/1949 art. 7; the 2025 INSS table (7,5% up to
// 1.518,00), IRRF exempt:
//   240 hours        5 x 8:00 = 40 h x 15,00                     600,00
//   241 weekly rest  600,00 / 6 working days x 1 Sunday           100,00
//   242 vacation     700,00 / 12                                   58,33
//   243 one third    58,33 / 3                                     19,44
//   244 13th salary  700,00 / 12                                   58,33
//   70  INSS         777,77 x 7,5% = 58,33275                      58,33
//   72  INSS 13º     58,33 x 7,5% = 4,37475                         4,37
//   5021 earnings 836,10; 5023 discounts 62,70; 5020 net 773,40
TEST_P(RuvDMReciboIntermitenteTeste, CalculaOReciboDaSemanaDoEvento) {
  auto& dm = NovoRecibo();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("DIASCALCULO").ComoInteger(), 7);
  EXPECT_EQ(dm.nClientDataSet().FieldByName("COMPET").ComoData(), Data("01/03/2025"));
  EXPECT_NE(Historico().find(",1;"), std::string::npos) << Historico();
  DiasTrabalhados();
  EXPECT_EQ(Erro([&] { dm.CalcularIntermitente(); }), "");
  EXPECT_EQ(Itens(), "70,58.33;72,4.37;240,600.00;241,100.00;242,58.33;243,19.44;244,58.33;5020,773.40;5021,836.10;"
                     "5023,62.70;");
  // The history keeps its status when the receipt is saved again.
  Conexao().Executar("UPDATE FUNCCONTRINTERMHSCALC SET STATUS = 2 WHERE CODIGOFUNCCONTR = 77");
  Responder({"Não"});
  EXPECT_EQ(Erro([&] {
              AlterarRegistro(dm,
                              {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "77"}, {"CODIGOCONVOCACAO", "1"},
                               {"COMPET", "01/03/2025"}, {"CODIGOTIPOCALC", "1"}, {"SEQRECIBOINTERMITENTE", "1"}},
                              {{"DATAPGTO", "18/03/2025"}});
            }),
            "");
  EXPECT_NE(Historico().find(",2;"), std::string::npos) << Historico();
  // "Não" keeps the items as they were.
  EXPECT_NE(Itens().find("240,600.00"), std::string::npos);
}

// A pay item typed in the movement for two class types is split over them
// by the entries' values in the receipt's CALCULOPROF rows.
TEST_P(RuvDMReciboIntermitenteTeste, MovimentoPorTipoDeAula) {
  auto& dm = NovoRecibo();
  DiasTrabalhados();
  Semear("EVENTO", {{"CODIGOEVENTO", 4910}, {"DESCREVENTO", std::string("Aulas Extras")}, {"CODIGOPROCED", 3},
                    {"TIPOEVENTO", 1}, {"REFEREVENTO", 2}});
  for (const auto& [seq, tipo, valor] : {std::tuple{1, 1, "60.00"}, std::tuple{2, 2, "40.00"}})
    Semear("INTERMITENTEMOVIM", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 77}, {"CODIGOCONVOCACAO", 1},
                                 {"COMPET", Data("01/03/2025")}, {"CODIGOTIPOCALC", 1}, {"SEQRECIBOINTERMITENTE", 1},
                                 {"CODIGOEVENTO", 4910}, {"SEQ", seq}, {"CODIGOPROFTIPOAULA", tipo},
                                 {"VALOREVENTO", Dec(valor)}, {"ORIGEMDADO", 2}});
  EXPECT_EQ(Erro([&] { dm.CalcularIntermitente(); }), "");
  EXPECT_NE(Itens().find("240,600.00"), std::string::npos) << Itens();
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, CODIGOPROFTIPOAULA, VALOREVENTO, CODIGOCONVOCACAO FROM CALCULOPROF WHERE "
                   "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 77 AND CODIGOPERCALCULO = 0 ORDER BY 2"),
            "4910,1,60.00,1;4910,2,40.00,1;");
  // Calculated again, the rows are replaced, not added to.
  EXPECT_EQ(Erro([&] { dm.CalcularIntermitente(); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOPROF WHERE CODIGOFUNCCONTR = 77 AND CODIGOPERCALCULO = 0"), "2;");
}

// Without worked days: 7 days of calculation at the schedule's 7:20 a day =
// 51:20 x 15,00 = 770,00; the rest 770,00 / 6 x 1 = 128,33.
TEST_P(RuvDMReciboIntermitenteTeste, SemDiasTrabalhadosUsaOsDiasDeCalculo) {
  auto& dm = NovoRecibo();
  EXPECT_EQ(Erro([&] { dm.CalcularIntermitente(); }), "");
  EXPECT_NE(Itens().find("240,770.00;241,128.33;"), std::string::npos) << Itens();
}

// With the worker's monthly period at the competence the month is
// calculated again with the receipt: no salary of its own, its INSS that of
// the whole month (777,77 x 7,5% = 58,33) less the receipt's 58,33.
TEST_P(RuvDMReciboIntermitenteTeste, MesIntegraORecibo) {
  auto& dm = NovoRecibo();
  DiasTrabalhados();
  PeriodoMensal(1);
  EXPECT_EQ(Erro([&] { dm.CalcularIntermitente(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, BASEEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOPERCALCULO = 1 AND CODIGOFUNCCONTR = 77 AND CODIGOEVENTO IN (1, 70, 5030) ORDER BY 1"),
            "70,777.770000000,0.00;5030,777.770000000,0.00;");
  // Deleted, the month is calculated again without it.
  EXPECT_EQ(Erro([&] {
              ExcluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "77"}, {"CODIGOCONVOCACAO", "1"},
                                   {"COMPET", "01/03/2025"}, {"CODIGOTIPOCALC", "1"}, {"SEQRECIBOINTERMITENTE", "1"}});
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTO, BASEEVENTO, VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND "
                   "CODIGOPERCALCULO = 1 AND CODIGOFUNCCONTR = 77 AND CODIGOEVENTO IN (1, 70, 5030) ORDER BY 1"),
            "5030,0.000000000,0.00;");
}

// The periods of the worker: none at the competence, the month to integrate,
// later periods, the month's debt settled.
TEST_P(RuvDMReciboIntermitenteTeste, PeriodosDoTrabalhadorDecidemOCalculo) {
  auto& dm = NovoRecibo();
  EXPECT_EQ(dm.VerificarPeriodoCalculo(), TnEstadoPeriodoIntermitente::SemMensal);
  PeriodoMensal(1);  // the demo's 03/2025
  EXPECT_EQ(dm.VerificarPeriodoCalculo(), TnEstadoPeriodoIntermitente::IntegrarMensal);
  Semear("DEBITOFOLHA", {{"CHAVEDEBITOFOLHA", 9077}, {"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 77},
                         {"CODIGOPERCALCULO", 1}, {"TIPOMOVIMENTO", 1}, {"SITUACAODEBITO", 2}});
  EXPECT_EQ(dm.VerificarPeriodoCalculo(), TnEstadoPeriodoIntermitente::DebitoBaixado);
  EXPECT_EQ(Erro([&] { dm.CalcularIntermitente(); }), kMsgDebitoBaixadoIntermitente);
  Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 977}, {"CODIGOTIPOCALC", 1},
                            {"COMPET", Data("01/04/2025")}, {"DATAINICIALFOLHA", Data("01/04/2025")},
                            {"DATAFINALFOLHA", Data("30/04/2025")}});
  PeriodoMensal(977);
  EXPECT_EQ(dm.VerificarPeriodoCalculo(), TnEstadoPeriodoIntermitente::PeriodosSuperiores);
  EXPECT_EQ(Erro([&] { dm.CalcularIntermitente(); }), kMsgCalculoSuperiorIntermitente);
  EXPECT_EQ(Itens(), "");
}

TEST_P(RuvDMReciboIntermitenteTeste, NadaSemConvocacaoEExclusaoLevaOHistorico) {
  auto& dm = Recibos();
  dm.CalcularIntermitente();  // an empty screen: nothing, no message
  NovoRecibo();
  dm.CalcularIntermitente();
  EXPECT_NE(Historico(), "");
  EXPECT_EQ(Erro([&] {
              ExcluirRegistro(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOFUNCCONTR", "77"}, {"CODIGOCONVOCACAO", "1"},
                                   {"COMPET", "01/03/2025"}, {"CODIGOTIPOCALC", "1"}, {"SEQRECIBOINTERMITENTE", "1"}});
            }),
            "");
  EXPECT_EQ(Historico(), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM INTERMITENTEEVENTO WHERE CODIGOFUNCCONTR = 77"), "0;");
}

// The driver clears the S-1200 and S-1210 marks of the competence's
// receipts of its workers' CPFs, and only theirs; one driver per context.
TEST_P(RuvDMReciboIntermitenteTeste, MarcasDeEnvioDosRecibos) {
  NovoRecibo();
  Conexao().Executar("UPDATE RECIBOINTERMITENTE SET GEROUTRANSACAOESOCIAL1200 = '1', GEROUTRANSACAOESOCIAL1210 = '1'");
  const auto driver = PegarExecutarIntermitente();
  EXPECT_EQ(driver.get(), PegarExecutarIntermitente().get());
  driver->Empresas = "1";
  driver->Compet = Data("01/03/2025");
  driver->Funcs = "1";  // Ana: none of hers
  driver->AtualizaeciboIntermitente();
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, GEROUTRANSACAOESOCIAL1200, GEROUTRANSACAOESOCIAL1210 FROM "
                   "RECIBOINTERMITENTE WHERE CODIGOFUNCCONTR = 77"),
            "77,1,1;");
  driver->Funcs = " 77 ";
  driver->AtualizaeciboIntermitente();
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, GEROUTRANSACAOESOCIAL1200, GEROUTRANSACAOESOCIAL1210 FROM "
                   "RECIBOINTERMITENTE WHERE CODIGOFUNCCONTR = 77"),
            "77,0,0;");
  EXPECT_EQ(Erro([&] { driver->NotificarReciboSuperior(); }), kMsgReciboSuperiorIntermitente);
}

// The totals of a receipt's rows by their pay items' structure codes (191
// is the delivered item of 98.06.01, the IRRF base's deduction).
TEST_P(RuvDMReciboIntermitenteTeste, TotaisPelasEstruturas) {
  const struct {
    int codigo;
    const char* estrutura;
  } eventos[] = {{4901, "98.02.01"}, {4902, "98.02.01"}, {4903, "98.02.02"}, {4904, "98.03.01"}};
  for (const auto& e : eventos)
    Semear("EVENTO", {{"CODIGOEVENTO", e.codigo}, {"DESCREVENTO", std::string("Base ") + e.estrutura},
                      {"CODIGOESTRUT", std::string(e.estrutura)}, {"TIPOEVENTO", 7}});
  TnEventosDoRecibo catalogo;
  const std::vector<TnLinhaRescisaoEvento> linhas = {
      {4901, Dec("1000"), {}}, {4902, Dec("1500"), {}}, {4903, Dec("200"), {}},   {4904, Dec("2000"), {}},
      {191, {}, Dec("150")},  {5020, Dec("2"), Dec("1000")}, {5002, Dec("15"), Dec("600")}};
  const TnTotaisIntermitenteEvento t = CalcularTotaisIntermitente(linhas, catalogo, Dec("189.59"), 5);
  EXPECT_EQ(t.inssNormal, Dec("1700"));
  EXPECT_EQ(t.irrfNormal, Dec("1470.82"));
  EXPECT_EQ(t.irrfLucro, Dec("0"));
  EXPECT_EQ(t.salarioBase, Dec("15"));
  EXPECT_EQ(t.Textos()[12], "2");
  EXPECT_EQ(t.Textos()[13], "379,18");
  const std::vector<TnLinhaRescisaoEvento> menor = {{4904, Dec("300"), {}}, {191, {}, Dec("150")},
                                                    {5020, Dec("2"), Dec("100")}};
  EXPECT_EQ(CalcularTotaisIntermitente(menor, catalogo, Dec("189.59"), 1).irrfNormal, Dec("0"));
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMReciboIntermitenteTeste);

}  // namespace
}  // namespace nRuvDMReciboIntermitente_U_test
}  // namespace corvane
