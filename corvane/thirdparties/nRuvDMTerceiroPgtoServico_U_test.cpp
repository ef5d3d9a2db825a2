#include "nRuvDMTerceiroPgtoServico_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nRuvDMTerceiroPgto_U.h"
#include "platform/framework/interface/nTotalizadoresCloud_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMTerceiroPgtoServico_U_test {

using namespace fw;
namespace {

// The demo's payments of 05/2025: Marina's RPA (51, origin 1) and the rural
// purchase of 52 (origin 10); services 13001 (proceeds of origin 1), 13002
// and 13003 (deductions) and 13004 (proceeds of origin 2).
class RuvDMTerceiroPgtoServicoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Selecionar(fw::teste::kEmpresaDemo, fw::teste::kPeriodoDemo, "01/05/2025", "31/05/2025");
    struct Servico {
      int codigo;
      int tipo;
      int origem;
    };
    for (const Servico& s : {Servico{13001, 1, 1}, Servico{13002, 3, 1}, Servico{13003, 3, 1}, Servico{13004, 1, 2}})
      Semear("SERVICOTERC", {{"CODIGOSERVICO", s.codigo}, {"DESCRSERVICO", "Serviço " + std::to_string(s.codigo)},
                             {"TIPOEVENTO", s.tipo}, {"ORIGEMGPS", s.origem}});
  }
  void Linha(int terceiro, int servico, const char* valor) {
    Semear("TERCEIROPGTOSERVICO", {{"CODIGOEMPRESA", 1}, {"CODIGOTERC", terceiro},
                                   {"COMPET", fw::teste::Data("01/05/2025")}, {"SEQ", 1}, {"CODIGOSERVICO", servico},
                                   {"VALOR", TnDecimal::DeTexto(valor)}, {"VALORRETIDO", TnDecimal::DeTexto("0")},
                                   {"CODIGOUSUARIO", 0}, {"DATAHORALCTO", TnValor(TnDataHora::Agora())},
                                   {"ORIGEMDADO", 2}});
  }
  // The payment of the third party and its lines below it.
  TnDMClientDataSet& LinhasDoPagamento(const char* terceiro) {
    auto& pagamentos = Abrir<TnRuvDMTerceiroPgto>("TnRuvDMTerceiroPgto");
    LocalizarRegistroUnico(pagamentos, {{"CODIGOTERC", terceiro}});
    return pagamentos.CriarDetalhe(kClasseTerceiroPgtoServico);
  }
};

// The totals of the payment's lines as the cards show them: the bases of
// 9067 and 9066, proceeds and deductions by their service's kind, the net.
TEST_P(RuvDMTerceiroPgtoServicoTeste, TotaisDoPagamento) {
  ExecutarSQLDireto("DELETE FROM TERCEIROPGTOSERVICO WHERE CODIGOTERC = 51");
  // The case's registry holds only the user's services: the reserved codes
  // of the purchase's lines are codes it lacks.
  ExecutarSQLDireto("DELETE FROM SERVICOTERC WHERE CODIGOSERVICO < 13000");
  Linha(51, 9067, "1000.00");
  Linha(51, 9066, "1100.00");
  Linha(51, 13001, "1100.00");
  Linha(51, 13002, "121.00");
  Linha(51, 13003, "15.00");
  TnDMClientDataSet& dm = Abrir(kClasseTerceiroPgtoServico);
  const TnTotalizadoresCloud* totais = TotalizadoresCloud(kClasseTerceiroPgtoServico);
  ASSERT_NE(totais, nullptr);
  std::string cartoes;
  for (const TnTextoCartao& c : TextosTotalizadores(
           dm, *totais, R"({"ACodigoEmpresa":1,"ACodigoTerc":51,"ASeq":1,"ACompet":"05/2025"})"))
    cartoes += c.caption + " " + c.texto + ";";
  EXPECT_EQ(cartoes, "Base IRRF 1.000,00;Base INSS 1.100,00;Proventos 1.100,00;Descontos 136,00;Líquido 964,00;");
  EXPECT_EQ(TotaisTerceiroPgto(Conexao(), 1, 52, fw::teste::Data("01/05/2025"), 1).EmJSON(),
            R"({"ValorBaseIRRF":"0,00","ValorBaseINSS":"0,00","ValorProventos":"0,00","ValorDescontos":"0,00","ValorLiquido":"0,00"})");
}

// A new proceeds line of another GPS origin is refused; a deduction, a
// proceeds line of the payment's origin and the edit of an existing line go.
TEST_P(RuvDMTerceiroPgtoServicoTeste, ProventoDaOrigemDoPagamento) {
  Linha(51, 13004, "10.00");
  TnDMClientDataSet& dm = LinhasDoPagamento("51");
  auto& ds = dm.nClientDataSet();
  struct Caso {
    const char* servico;
    std::string erro;
  };
  const Caso casos[] = {{"13004", std::string("CODIGOSERVICO: ") + kMsgServicoProventoOrigemGPS},
                        {"13002", ""},
                        {"13001", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.servico);
    EXPECT_EQ(Erro(dm, [&] {
                ds.Append();
                ds.FieldByName("CODIGOSERVICO").DefinirValor(TnValor(std::stoi(c.servico)));
                ds.FieldByName("VALOR").DefinirValor(TnValor(TnDecimal::DeTexto("50.00")));
                ds.Post();
              }),
              c.erro);
    dm.Cancelar();
  }
  ASSERT_TRUE(ds.Locate("CODIGOSERVICO", {TnValor(13004)}));
  EXPECT_EQ(Erro(dm, [&] {
              ds.Edit();
              ds.FieldByName("VALOR").DefinirValor(TnValor(TnDecimal::DeTexto("20.00")));
              dm.Gravar();
            }),
            "");
}

// The process and the retained value are a rural purchase's; the base line
// 9000 is the calculator's.
TEST_P(RuvDMTerceiroPgtoServicoTeste, CamposDoRPA) {
  TnDMClientDataSet& rpa = LinhasDoPagamento("51");
  EXPECT_FALSE(rpa.CampoEditavel("VALORRETIDO"));
  EXPECT_FALSE(rpa.CampoEditavel("CODIGOPROCESSOJUDADM"));
}

TEST_P(RuvDMTerceiroPgtoServicoTeste, CamposDaCompraRuralELinhaBase) {
  TnDMClientDataSet& rural = LinhasDoPagamento("52");
  EXPECT_TRUE(rural.CampoEditavel("VALORRETIDO"));
  EXPECT_TRUE(rural.CampoEditavel("CODIGOPROCESSOJUDADM"));
  auto& ds = rural.nClientDataSet();
  ds.Append();
  ds.FieldByName("CODIGOSERVICO").DefinirValor(TnValor(9000));
  EXPECT_FALSE(rural.CampoEditavel("VALOR"));
  rural.Cancelar();
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMTerceiroPgtoServicoTeste);

}  // namespace
}  // namespace nRuvDMTerceiroPgtoServico_U_test
}  // namespace corvane
