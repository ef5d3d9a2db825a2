#include "nruvDPCorrecaoArredondamentoServicoTerc_U.h"

#include <gtest/gtest.h>

#include "corvane/frame/nSingleton_U.h"
#include "platform/framework/modules/nUtilitarios_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nruvDPCorrecaoArredondamentoServicoTerc_U_test {

using namespace fw;
using namespace fw::teste;
using fw::teste::Data;
using fw::teste::Dec;
namespace {

constexpr const char* kCompet = "01/03/2025";

class CorrecaoArredondamentoTeste : public fw::teste::TnTesteModulo {
 protected:
  std::string_view UltimaUnidade() const override { return "nRuvDMINSSCompCruz_U"; }
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"TERCEIROPGTOSERVICO", "TERCEIROPGTO", "SERVICOPROCESSODET", "SERVICOPROCESSO"});
  }
  // A purchase payment of third party 900 with its gross value (service 9000).
  void Pagamento(int seq, const char* bruto, int origem = 2, int indOpcCP = 1, int tipo = 1) {
    Semear("TERCEIROPGTO", {{"CODIGOEMPRESA", 1}, {"CODIGOTERC", 900}, {"COMPET", Data(kCompet)}, {"SEQ", seq},
                            {"CODIGOESTAB", 1}, {"CLASSIFORGAN", std::string("1")}, {"GPSORIGEM", origem},
                            {"INDOPCCP", indOpcCP}, {"TIPOPAGAMENTO", tipo}, {"DATAPGTO", Data("10/03/2025")},
                            {"CODIGOLOCALCTB", 1}, {"ORIGEMDADO", 2}, {"CODIGOUSUARIO", 0},
                            {"DATAHORALCTO", TnDataHora(Data(kCompet))}});
    if (bruto) Servico(seq, 9000, bruto);
  }
  void Servico(int seq, int servico, const char* valor, const char* retido = "0") {
    Semear("TERCEIROPGTOSERVICO", {{"CODIGOEMPRESA", 1}, {"CODIGOTERC", 900}, {"COMPET", Data(kCompet)},
                                   {"SEQ", seq}, {"CODIGOSERVICO", servico}, {"VALOR", Dec(valor)},
                                   {"VALORRETIDO", Dec(retido)}, {"CODIGOUSUARIO", 0},
                                   {"DATAHORALCTO", TnDataHora(Data(kCompet))}, {"ORIGEMDADO", 2}});
  }
  std::string Valores(int servico) {
    auto ds = ExecutarSQL("SELECT SEQ, VALOR FROM TERCEIROPGTOSERVICO WHERE CODIGOEMPRESA = 1 AND CODIGOTERC = 900 "
                          "AND CODIGOSERVICO = :S ORDER BY SEQ",
                          TnParametros{{"S", servico}});
    std::string texto;
    for (ds->First(); !ds->Eof(); ds->Next())
      texto += ds->Fields(0).ComoString() + "=" + ds->Fields(1).Valor().ComoDecimal().ParaTextoBR(2) + ";";
    return texto;
  }
  TnruvDPCorrecaoArredondamentoServicoTerc& Executar() {
    correcao_ = CorrecaoArredondamentoServicoTerc();
    correcao_->FCodigoEmpresa = 1;
    correcao_->FCompet = Data(kCompet);
    correcao_->Executar();
    return *correcao_;
  }
  static std::string Passos(const TnruvDPCorrecaoArredondamentoServicoTerc& c) {
    std::string texto;
    for (const TnLancamentoServico& l : c.Lancamentos())
      texto += std::to_string(l.seq) + ":" + std::to_string(l.codigoServico) + ":" + l.passo.ParaTexto() + ";";
    return texto;
  }
  std::shared_ptr<TnruvDPCorrecaoArredondamentoServicoTerc> correcao_;
};

TEST_P(CorrecaoArredondamentoTeste, CentavosQueFaltamVaoAosPrimeirosPagamentos) {
  // 1,2 % of 300,00 is 3,60; the payments hold 3,58.
  for (int seq : {1, 2, 3}) Pagamento(seq, "100.00");
  Servico(1, 9054, "1.19");
  Servico(2, 9054, "1.19");
  Servico(3, 9054, "1.20");
  auto& c = Executar();
  EXPECT_EQ(Passos(c), "1:9054:0.01;2:9054:0.01;");
  EXPECT_EQ(Valores(9054), "1=1,20;2=1,20;3=1,20;");
}

TEST_P(CorrecaoArredondamentoTeste, CentavosASobrarSaemAlternando) {
  // 2,40 expected, 2,45 held: five cents taken, three from the first.
  Pagamento(1, "100.00");
  Pagamento(2, "100.00");
  Servico(1, 9054, "1.22");
  Servico(2, 9054, "1.23");
  auto& c = Executar();
  EXPECT_EQ(Passos(c), "1:9054:-0.01;2:9054:-0.01;1:9054:-0.01;2:9054:-0.01;1:9054:-0.01;");
  EXPECT_EQ(Valores(9054), "1=1,19;2=1,21;");
}

TEST_P(CorrecaoArredondamentoTeste, ServicoSemTotalOuSemSomaFicaComoEsta) {
  struct Caso {
    const char* nome;
    const char* bruto;
    const char *cp1, *cp2, *esperado;
  } casos[] = {
      {"sem valor bruto: total 0", nullptr, "1.00", "1.00", "1=1,00;2=1,00;"},
      {"linhas só com o retido: soma 0", "100.00", "0.50", "0.50", "1=0,50;2=0,50;"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    Esvaziar({"TERCEIROPGTOSERVICO", "TERCEIROPGTO"});
    Pagamento(1, k.bruto);
    Pagamento(2, k.bruto);
    const bool retido = k.bruto != nullptr;
    Servico(1, 9054, k.cp1, retido ? k.cp1 : "0");
    Servico(2, 9054, k.cp2, retido ? k.cp2 : "0");
    EXPECT_EQ(Passos(Executar()), "");
    EXPECT_EQ(Valores(9054), k.esperado);
  }
}

TEST_P(CorrecaoArredondamentoTeste, PagamentoSemALinhaNaoRecebeCentavo) {
  // RAT 0,1 % of 300,00 is 0,30; payments 1 and 3 hold 0,27; payment 2 has
  // no RAT line (only CP) and must get nothing of the three cents.
  for (int seq : {1, 2, 3}) Pagamento(seq, "100.00");
  for (int seq : {1, 2, 3}) Servico(seq, 9054, "1.20");
  Servico(1, 9055, "0.14");
  Servico(3, 9055, "0.13");
  auto& c = Executar();
  EXPECT_EQ(Passos(c), "1:9055:0.01;3:9055:0.01;1:9055:0.01;");
  EXPECT_EQ(Valores(9055), "1=0,16;3=0,14;");
  EXPECT_TRUE(c.Avisos().empty());
}

TEST_P(CorrecaoArredondamentoTeste, OutraOpcaoOuOrigemEmGrupoProprio) {
  // Payments of another option indicator are a group of their own, and a
  // single payment is never corrected; origin 10 alone starts no group.
  Pagamento(1, "100.00", 2, 1);
  Pagamento(2, "100.00", 2, 2);
  Pagamento(3, "100.00", 10, 1);
  Servico(1, 9054, "1.00");
  Servico(2, 9054, "1.00");
  Servico(3, 9054, "1.00");
  auto& c = Executar();
  // Group (1, 1): payments 1 and 3 (origin 10 counts in the lines), 1,20
  // expected on the origin-2 gross, 2,00 held: eighty cents, forty each.
  EXPECT_EQ(c.Lancamentos().size(), 80u);
  EXPECT_EQ(Valores(9054), "1=0,60;2=1,00;3=0,60;");
}

TEST_P(CorrecaoArredondamentoTeste, CompraSobProcessoContaComAParteNaoSuspensa) {
  // 2,40 on the two purchases, plus 1,20 - 0,50 of the one under a process
  // from 01/2025 (origin 10): 3,10 expected, 3,08 held.
  Semear("SERVICOPROCESSO", {{"CODIGOEMPRESA", 1}, {"CODIGOPROCESSOJUDADM", 1}, {"CODIGOTERC", 900},
                             {"DATAINICIAL", Data("01/01/2025")}});
  Semear("SERVICOPROCESSODET", {{"CODIGOEMPRESA", 1}, {"CODIGOPROCESSOJUDADM", 1}, {"CODIGOTERC", 900},
                                {"DATAINICIAL", Data("01/01/2025")}, {"CODIGOSERVICO", 9054},
                                {"PERCENTUAL", Dec("0.50")}});
  Pagamento(1, "100.00");
  Pagamento(2, "100.00");
  Pagamento(3, "100.00", 10);
  Servico(1, 9054, "1.20");
  Servico(2, 9054, "1.20");
  Servico(3, 9054, "0.68");
  EXPECT_EQ(Passos(Executar()), "1:9054:0.01;2:9054:0.01;");
}

TEST_P(CorrecaoArredondamentoTeste, FalhaDesfazOGrupoEDizPorque) {
  // 13,00 expected on 1.083,34, 12,98 held; the second cent cannot be
  // written (the database refuses a line of 7,00): the first is undone too.
  Pagamento(1, "541.67");
  Pagamento(2, "541.67");
  Servico(1, 9054, "5.99");
  Servico(2, 9054, "6.99");
  ExecutarSQLDireto("ALTER TABLE TERCEIROPGTOSERVICO ADD CONSTRAINT CKTESTECORRECAO CHECK (VALOR <> 7.00)");
  const std::string erro = Erro([&] { Executar(); });
  EXPECT_EQ(erro, kMsgErroAtualizarServicosTerc);
  EXPECT_EQ(Valores(9054), "1=5,99;2=6,99;");
  EXPECT_TRUE(correcao_->Lancamentos().empty());
}

TEST_P(CorrecaoArredondamentoTeste, UmObjetoPorContextoNoRegistroDeUtilitarios) {
  auto a = CorrecaoArredondamentoServicoTerc();
  EXPECT_EQ(a, CorrecaoArredondamentoServicoTerc());
  EXPECT_TRUE(UtilitarioRegistrado(a.get()));
  const void* antigo = a.get();
  a.reset();
  TnSingleton<TnruvDPCorrecaoArredondamentoServicoTerc>::ReleaseInstance();
  EXPECT_FALSE(UtilitarioRegistrado(antigo));
}

TAVIREL_NOS_DOIS_MOTORES(CorrecaoArredondamentoTeste);

}  // namespace
}  // namespace nruvDPCorrecaoArredondamentoServicoTerc_U_test
}  // namespace corvane
