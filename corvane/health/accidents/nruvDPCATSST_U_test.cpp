#include "nruvDPCATSST_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nruvDPCATSST_U_test {

using namespace fw;
using namespace bookkeeping;
using fw::teste::Data;
namespace {

// The printed CATs of 03/2025: the demo's initial CAT of Bruno (contract 2,
// 12/03/2025, accident 1, at 10:15 after 02:15 of work) and, seeded, its
// reopening (sequence 2) and death communication (sequence 3).
class CATSSTImpressaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ESOCIALTRANSACAO", "ESOCIALDADOSS2210"});
    SelecionarDemo();
  }
  TnruvDPCATSST& Tela() { return Abrir<TnruvDPCATSST>(kClasseCATSSTImpressao); }
  std::string Executar(TnruvDPCATSST& tela, const TnParesCampo& mais = {}) {
    TnParesCampo p{{"pCodigoEmpresa", "1"}, {"pCodigoFuncContr", "1-99"}, {"pDataInicial", "01/03/2025"},
                   {"pDataFinal", "31/03/2025"}};
    p.insert(p.end(), mais.begin(), mais.end());
    for (const auto& [alias, texto] : p) tela.DefinirParametro(alias, texto);
    return Erro([&] { tela.Processar(); });
  }
  // "contract seq type times receipt previous-receipt establishment CBO;" of the result.
  static std::string Resultado(TnruvDPCATSST& tela) {
    std::string s;
    TnClientDataSet& ds = tela.Tab(kGradeCATSST);
    for (ds.First(); !ds.Eof(); ds.Next()) {
      for (const char* c : {"CODIGOFUNCCONTR", "SEQ", "TIPOCAT", "HORAAFAST", "HORAATEACIDTRAB", "HORAATENDIMENTO",
                            "RECIBO", "RECIBOANT", "CODIGOESTAB", "CBO", "NOMEPAIS"})
        s += (ds.FieldByName(c).EhNulo() ? std::string() : ds.FieldByName(c).ComoString()) + ",";
      s.back() = ';';
    }
    return s;
  }
  void SemearSequencia(int seq, int tipo) {
    Semear("FUNCCATSST", {{"CODIGOEMPRESA", TnValor(1)},          {"CODIGOFUNCCONTR", TnValor(2)},
                          {"DATACAT", TnValor(Data("12/03/2025"))}, {"NUMEROACIDENTE", TnValor(1)},
                          {"SEQ", TnValor(seq)},                    {"TIPOCAT", TnValor(tipo)},
                          {"TIPOACID", TnValor(1)},                 {"DATAAFAST", TnValor(Data("12/03/2025"))},
                          {"HORAAFAST", TnValor(615)},              {"ULTIMODIATRAB", TnValor(Data("20/03/2025"))},
                          {"HOUVEAFAST", TnValor("0")},             {"SIGLAESTADO", TnValor("SP")},
                          {"CODIGOMUNIC", TnValor(1)},              {"ORIGEMDADO", TnValor(2)},
                          {"CODIGOUSUARIO", TnValor(0)}});
  }
  void SemearRecibo(int codigo, int seq, int status, const char* recibo) {
    Semear("ESOCIALTRANSACAO", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                {"EVENTO", TnValor("S-2210")}, {"DATA", TnValor(TnData::Hoje())},
                                {"DATAHORALCTO", TnValor(TnDataHora::Agora())}, {"TIPOENVIO", TnValor(1)},
                                {"STATUS", TnValor(status)}, {"TIPOAMBIENTE", TnValor(2)}, {"ORIGEMDADO", TnValor(1)},
                                {"RECIBO", TnValor(recibo)}});
    Semear("ESOCIALDADOSS2210", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESOCIALTRANSACAO", TnValor(codigo)},
                                 {"CODIGOFUNCCONTR", TnValor(2)}, {"SEQ", TnValor(seq)},
                                 {"DATACAT", TnValor(Data("12/03/2025"))}, {"NUMEROACIDENTE", TnValor(1)},
                                 {"TIPOCAT", TnValor(seq == 1 ? 1 : 2)}});
  }
};

// The demo's CAT with its times as hours and minutes, its job title's CBO
// and its workplace; once processed, its receipt, and the reopening's the
// receipt of the CAT it reopens; the rows are offered as a file.
TEST_P(CATSSTImpressaoTeste, CATDoPeriodoComHorasERecibos) {
  auto& tela = Tela();
  ASSERT_EQ(Executar(tela), "");
  const std::string cbo = Linhas("SELECT C.CBO FROM FUNCCARGO F JOIN CARGO C ON C.CODIGOCARGO = F.CODIGOCARGO WHERE "
                                 "F.CODIGOFUNCCONTR = 2");
  ASSERT_FALSE(cbo.empty());
  const std::string cboBruno = cbo.substr(0, cbo.size() - 1);
  EXPECT_EQ(Resultado(tela), "2,1,1,10:15,02:15,11:30,,,1," + cboBruno + ",BRASIL;");
  SemearSequencia(2, 2);
  SemearRecibo(60, 1, kStatusProcessado, "1.2.0000000000000000601");
  SemearRecibo(61, 2, kStatusAgendada, "1.2.0000000000000000602");
  const std::uint64_t antes = ArquivosOferecidos(Contexto()).Contagem();
  ASSERT_EQ(Executar(tela), "");
  EXPECT_EQ(Resultado(tela), "2,1,1,10:15,02:15,11:30,1.2.0000000000000000601,,1," + cboBruno +
                              ",BRASIL;2,2,2,10:15,,,,1.2.0000000000000000601,1," + cboBruno + ",BRASIL;");
  const auto arquivos = ArquivosOferecidos(Contexto()).OferecidosApos(antes);
  ASSERT_EQ(arquivos.size(), 1u);
  EXPECT_EQ(arquivos[0].nome, kArquivoCATSST);
}

// A range of sequences keeps the initial CAT and its first reopening; a CAT
// of a worker without a workplace on its date is listed, those columns
// empty.
TEST_P(CATSSTImpressaoTeste, FaixaDeSequenciasESemLocalNaData) {
  SemearSequencia(2, 2);
  SemearSequencia(3, 3);
  auto& tela = Tela();
  ASSERT_EQ(Executar(tela, {{"pSeqCat", "1..2"}}), "");
  TnClientDataSet& ds = tela.Tab(kGradeCATSST);
  EXPECT_EQ(ds.RecordCount(), 2);
  Conexao().Executar("UPDATE FUNCLOCAL SET DATATRANSF = '2025-04-01' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
  ASSERT_EQ(Executar(tela, {{"pSeqCat", "1"}}), "");
  ds.First();
  ASSERT_FALSE(ds.Eof());
  EXPECT_TRUE(ds.FieldByName("CODIGOESTAB").EhNulo());
  EXPECT_EQ(ds.FieldByName("FP_NOMEPESSOA").ComoString(), "Bruno Lima");
  EXPECT_EQ(Executar(tela, {{"pNumAcidente", "2"}}), "");
  EXPECT_TRUE(tela.Tab(kGradeCATSST).IsEmpty());
}

TAVIREL_NOS_DOIS_MOTORES(CATSSTImpressaoTeste);

}  // namespace
}  // namespace nruvDPCATSST_U_test
}  // namespace corvane
