#include "nRuvDPGerarDebitoPIS_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPGerarDebitoPIS_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
using fw::teste::Data;
using fw::teste::Dec;
namespace {

// The competence's periods: 60 normal of 02/2025, 61 a complementary one
// of 01/2025 grouped into 62 (12/2024), homologated on 15/02/2025, 63 normal
// of 04/2025.
class RuvDPGerarDebitoPISTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"DEBITOFEDERAL", "CREDITOINDEVFEDERAL", "CALCULORATEIO", "CALCULOEVENTO", "IMPOSTOCALCULO"});
    Periodo(60, "01/02/2025", 1);
    Periodo(61, "01/01/2025", 7, 3, 62);
    Periodo(62, "01/12/2024", 1);
    Periodo(63, "01/04/2025", 1);
    Semear("PERIODOCALCULOOUTINF", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", 62},
                                    {"PERIODOINICIAL", Data("01/12/2024")}, {"PERIODOFINAL", Data("31/12/2024")},
                                    {"DATAHOMOLG", Data("15/02/2025")}});
  }
  void Periodo(int codigo, const char* compet, int tipo, int tipoDcto = 0, int agrupador = 0) {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", codigo},
                                     {"CODIGOTIPOCALC", tipo}, {"COMPET", Data(compet)}};
    if (tipoDcto) c["TIPODCTOCOMPL"] = tipoDcto;
    if (agrupador) c["CODIGOPERCALCULOAGRUPADOR"] = agrupador;
    ExecutarSQLDireto("DELETE FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = :P",
                      TnParametros{{"P", codigo}});
    Semear("PERIODOCALCULO", c);
  }
  // A worker's calculated PIS with its pay item 930 and two apportionment rows.
  void Trabalhador(int periodo, int contrato, const char* base, const char* valor, const char* base13 = "0",
                   const char* valor13 = "0") {
    Semear("IMPOSTOCALCULO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", contrato},
                              {"SEQ", 1}, {"CODIGOESTAB", 1}, {"BASEPISNORM", Dec(base)},
                              {"VALORPISNORM", Dec(valor)}, {"BASEPIS13", Dec(base13)},
                              {"VALORPIS13", Dec(valor13)}, {"COMPROCESSO", std::string("1")}});
    const TnDecimal total = Dec(valor) + Dec(valor13);
    Semear("CALCULOEVENTO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", contrato},
                             {"CODIGOEVENTO", kEventoPIS}, {"VALOREVENTO", total}});
    for (int seq : {1, 2})
      Semear("CALCULORATEIO", {{"CODIGOEMPRESA", 1}, {"CODIGOPERCALCULO", periodo}, {"CODIGOFUNCCONTR", contrato},
                               {"CODIGOEVENTO", kEventoPIS}, {"SEQ", seq}, {"VALOREVENTO", total}});
  }
  // The generator as the front end keeps it: by class name, one for the run.
  TnRuvDPGerarDebitoPIS& Gerador() {
    if (!gerador_) {
      gerador_ = &dynamic_cast<TnRuvDPGerarDebitoPIS&>(
          InstanciasDM(Contexto()).CriarDM("TnRuvDPGerarDebitoPIS", nullptr, "PIS"));
      gerador_->SetMsgTreeLista(&mensagens_);
      gerador_->SetEmpItem(mensagens_.MsgTree(TnTipoMensagem::Titulo, "Empresa 1"));
      gerador_->SetControlValues(kParamCodigoEmpresa, "1");
    }
    return *gerador_;
  }
  void Gerar(int mes) {
    TnRuvDPGerarDebitoPIS& g = Gerador();
    const TnData inicio = TnData::DeAnoMesDia(2025, mes, 1);
    g.SetControlValues(kParamDataInicial, inicio.ParaTextoBR());
    g.SetControlValues(kParamDataFinal, inicio.FimDoMes().ParaTextoBR());
    g.Executar();
  }
  void Minimo(const char* valor) {
    ExecutarSQLDireto("UPDATE TABELAIRRF SET VALORMINRECOL = :V", TnParametros{{"V", Dec(valor)}});
  }
  // An earlier debt of the generator still waiting for the minimum.
  void DebitoPequeno(std::int64_t chave, const char* lancto, const char* valor, const char* base) {
    Semear("DEBITOFEDERAL", {{"CODIGOEMPRESA", 1}, {"CHAVEDEBITOFED", chave}, {"CODIGOESTAB", 1},
                             {"CODIGOIMPOSTO", 8301}, {"VARIACAOIMPOSTO", 2}, {"DATALCTOCTR", Data(lancto)},
                             {"DATAFINAL", Data(lancto).FimDoMes()}, {"VALORDEBITO", Dec(valor)},
                             {"BASECALCULO", Dec(base)}, {"FORMADEBITO", 1}, {"SITUACAODEBITO", 1},
                             {"CHAVEORIGEM", std::string(kChaveOrigemPIS)}});
  }
  std::string Debitos() {
    return Linhas("SELECT CHAVEDEBITOFED, VALORDEBITO, FORMADEBITO, BASECALCULO, OBSERVDEBITO, "
                  "COALESCE(CHAVEACUM, '-') FROM DEBITOFEDERAL ORDER BY CHAVEDEBITOFED");
  }
  // "contract:normal/13th,item 930,first apportionment,second;" of a period.
  std::string PIS(int periodo) {
    return Linhas("SELECT I.CODIGOFUNCCONTR, I.VALORPISNORM, I.VALORPIS13, E.VALOREVENTO, R1.VALOREVENTO, "
                  "R2.VALOREVENTO FROM IMPOSTOCALCULO I "
                  "JOIN CALCULOEVENTO E ON E.CODIGOEMPRESA = I.CODIGOEMPRESA AND E.CODIGOPERCALCULO = "
                  "I.CODIGOPERCALCULO AND E.CODIGOFUNCCONTR = I.CODIGOFUNCCONTR AND E.CODIGOEVENTO = 930 "
                  "JOIN CALCULORATEIO R1 ON R1.CODIGOEMPRESA = I.CODIGOEMPRESA AND R1.CODIGOPERCALCULO = "
                  "I.CODIGOPERCALCULO AND R1.CODIGOFUNCCONTR = I.CODIGOFUNCCONTR AND R1.CODIGOEVENTO = 930 AND "
                  "R1.SEQ = 1 "
                  "JOIN CALCULORATEIO R2 ON R2.CODIGOEMPRESA = I.CODIGOEMPRESA AND R2.CODIGOPERCALCULO = "
                  "I.CODIGOPERCALCULO AND R2.CODIGOFUNCCONTR = I.CODIGOFUNCCONTR AND R2.CODIGOEVENTO = 930 AND "
                  "R2.SEQ = 2 WHERE I.CODIGOPERCALCULO = " +
                  std::to_string(periodo) + " ORDER BY I.CODIGOFUNCCONTR");
  }

  TnRuvDPGerarDebitoPIS* gerador_ = nullptr;
  TnControleMensagem mensagens_;
};

struct TnTrabalhador {
  int contrato;
  const char *base, *valor, *base13, *valor13;
};

TEST_P(RuvDPGerarDebitoPISTeste, DebitoDeUmPorCentoEOsCentavosEspalhados) {
  struct Caso {
    const char* nome;
    std::vector<TnTrabalhador> trabalhadores;
    const char* debito;  // VALORDEBITO, BASECALCULO, OBSERVDEBITO
    const char* pis;     // what PIS(60) gives after the run
  };
  const Caso casos[] = {
      {"base 10.000,05", {{1, "10000.05", "100.00", "0", "0"}}, "100.00,10000.05,PIS Folha BC: 10.000,05;",
       "1,100.00,0.00,100.00,100.00,100.00;"},
      {"três de 33,34",
       {{1, "3333.33", "33.34", "0", "0"}, {2, "3333.33", "33.34", "0", "0"}, {3, "3333.34", "33.34", "0", "0"}},
       "100.00,10000.00,PIS Folha BC: 10.000,00;",
       "1,33.34,0.00,33.34,33.34,33.34;2,33.33,0.00,33.33,33.33,33.34;3,33.33,0.00,33.33,33.33,33.34;"},
      {"mais centavos que trabalhadores", {{1, "5000.00", "50.02", "0", "0"}, {2, "5000.00", "50.01", "0", "0"}},
       "100.00,10000.00,PIS Folha BC: 10.000,00;",
       "1,50.01,0.00,50.01,50.01,50.02;2,49.99,0.00,49.99,49.99,50.01;"},
      {"só 13º recebe no 13º", {{1, "5000.00", "50.00", "0", "0"}, {2, "0", "0", "5000.00", "49.99"}},
       "100.00,10000.00,PIS Folha BC: 10.000,00;",
       "1,50.00,0.00,50.00,50.00,50.00;2,0.00,50.00,50.00,50.00,49.99;"},
      // Nothing to take from a worker with no PIS: never a negative one.
      {"sem PIS não perde", {{1, "5000.00", "100.02", "0", "0"}, {2, "5000.00", "0", "0", "0"}},
       "100.00,10000.00,PIS Folha BC: 10.000,00;", "1,100.00,0.00,100.00,100.00,100.02;2,0.00,0.00,0.00,0.00,0.00;"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"DEBITOFEDERAL", "CALCULORATEIO", "CALCULOEVENTO", "IMPOSTOCALCULO"});
    for (const TnTrabalhador& t : c.trabalhadores) Trabalhador(60, t.contrato, t.base, t.valor, t.base13, t.valor13);
    Gerar(2);
    EXPECT_EQ(Linhas("SELECT VALORDEBITO, BASECALCULO, OBSERVDEBITO FROM DEBITOFEDERAL"), c.debito);
    EXPECT_EQ(PIS(60), c.pis);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOIMPOSTO, VARIACAOIMPOSTO, DATALCTOCTR, DATAFINAL, DATAVENCIMENTO, FORMADEBITO, "
                   "SITUACAODEBITO, CHAVEORIGEM FROM DEBITOFEDERAL"),
            "8301,2,01/02/2025,28/02/2025,25/03/2025,0,1,RUV-PIS;");
}

TEST_P(RuvDPGerarDebitoPISTeste, AbaixoDoMinimoEsperaEAcumulaOsAnteriores) {
  struct Caso {
    const char* nome;
    std::vector<const char*> anteriores;  // earlier waiting debts: value and base
    const char* debitos;
  };
  const Caso casos[] = {
      {"sem anteriores", {}, "1,50.00,1,5000.00,PIS Folha BC: 5.000,00,-;"},
      {"30 e 25 antes", {"30.00", "25.00"},
       "1,30.00,1,3000.00,,1|4;2,25.00,1,2500.00,,1|4;3,50.00,1,5000.00,PIS Folha BC: 5.000,00,-;"
       "4,105.00,2,10500.00,PIS Folha BC: 10.500,00,-;"},
      {"40 antes", {"40.00"}, "1,40.00,1,4000.00,,-;2,50.00,1,5000.00,PIS Folha BC: 5.000,00,-;"},
  };
  Minimo("100.00");
  Trabalhador(63, 1, "5000.00", "50.00");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"DEBITOFEDERAL"});
    std::int64_t chave = 0;
    for (const char* valor : c.anteriores) {
      const std::string base = TnDecimal(Dec(valor) * TnDecimal(100)).Arredondar(2).ParaTexto();
      ++chave;
      DebitoPequeno(chave, chave == 1 ? "01/01/2025" : "01/12/2024", valor, base.c_str());
    }
    Gerar(4);
    EXPECT_EQ(Debitos(), c.debitos);
    Gerar(4);  // regenerated: the same rows
    EXPECT_EQ(Debitos(), c.debitos);
  }
  EXPECT_EQ(Linhas("SELECT DATAVENCIMENTO FROM DEBITOFEDERAL WHERE DATALCTOCTR = '2025-04-01'"), "23/05/2025;");
}

TEST_P(RuvDPGerarDebitoPISTeste, ComplementarContaNoMesDaHomologacao) {
  Trabalhador(60, 1, "1000.00", "10.00");
  Trabalhador(61, 2, "2000.00", "20.00");  // complementary of 01/2025, homologated in 02/2025
  Gerar(1);
  EXPECT_EQ(Debitos(), "");
  Gerar(2);
  EXPECT_EQ(Linhas("SELECT VALORDEBITO, BASECALCULO FROM DEBITOFEDERAL"), "30.00,3000.00;");
  ASSERT_FALSE(Gerador().cdsDadosPIS().IsEmpty());
  EXPECT_EQ(Gerador().cdsDadosPIS().FieldByName("ValorPisNorm13").ComoDecimal(), Dec("30.00"));
}

TEST_P(RuvDPGerarDebitoPISTeste, PeriodoAnteriorAoGeradoEhRecusado) {
  Trabalhador(63, 1, "5000.00", "50.00");
  Gerar(4);
  TnRuvDPGerarDebitoPIS& g = Gerador();
  EXPECT_EQ(Erro([&] { g.ValidarPerido(1, 1, 1, Data("01/02/2025"), Data("28/02/2025")); }),
            "Existem cálculos superiores a data: 28/02/2025");
  EXPECT_EQ(Erro([&] { g.ValidarPerido(1, 1, 1, Data("01/04/2025"), Data("30/04/2025")); }), "");
}

TEST_P(RuvDPGerarDebitoPISTeste, AcaoSemMenuComDireito) {
  const TnMetaClasse* meta = nFindClass("TnRuvDPGerarDebitoPIS");
  ASSERT_NE(meta, nullptr);
  TnActionList lista;
  meta->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* a = lista.FindAction("actTnRuvDPGerarDebitoPIS");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->Categoria(), "00 Interno");
  EXPECT_EQ(a->Caption(), "Gerar Débito PIS");
  EXPECT_TRUE(a->ControlaDireito());
  EXPECT_FALSE(a->CriarMenu());
  EXPECT_FALSE(a->CriarHTTP());
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPGerarDebitoPISTeste);

}  // namespace
}  // namespace nRuvDPGerarDebitoPIS_U_test
}  // namespace corvane
