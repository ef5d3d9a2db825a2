#include "nRuvDMTerceiroPgtoIrrf_U.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nEsquema_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {
namespace nRuvDMTerceiroPgtoIrrf_U_test {

using namespace fw;
namespace {

class TerceiroPgtoIrrfTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Selecionar(fw::teste::kEmpresaDemo, fw::teste::kPeriodoDemo, "01/05/2025", "31/05/2025");
    Esvaziar({"TERCEIROPGTOIRRF"});
  }
  static TnParesCampo Linha(const char* valor) {
    return {{"CODIGOEMPRESA", "1"}, {"CODIGOTERC", "51"},    {"COMPET", "05/2025"},
            {"INDRRA", "N"},        {"CPF", "11111111111"}, {"DATAPGTO", "30/05/2025"},
            {"INCIDESOCIALIRRF", "11"}, {"VALOR", valor}};
  }
};

// The two lookups of payments and the IRRF rows with their twin: their
// actions exist (by name, for the rights) without a menu item.
TEST_P(TerceiroPgtoIrrfTeste, FatosDasClasses) {
  const char* chaveIrrf = "CODIGOEMPRESA;CODIGOTERC;COMPET;SEQ;INDRRA;CPF;DATAPGTO;INCIDESOCIALIRRF";
  const TnFatosEsperados casos[] = {
      {"TnRuvDCTerceiroPgtoSEQ", "03 Terceiros\\000 Consulta", "Terceiro Pgto. Seq.", 50,
       TnDireitoClasse::NaoControlado, kTipoClasseConsulta, "CODIGOEMPRESA;CODIGOTERC;COMPET;SEQ"},
      {"TnRuvDCTerceiroPgtoServico", "01 Cadastros\\00 Consultas\\03 Terceiros", "Pagamentos de Serviço Terceiros", 60,
       TnDireitoClasse::NaoControlado, kTipoClasseConsulta, "CODIGOEMPRESA;CODIGOTERC;COMPET;SEQ;CODIGOSERVICO"},
      {"TnRuvDMTerceiroPgtoIrrf", "02 Funcionários\\", "Terceiro Pgto Irrf", 0, TnDireitoClasse::NaoControlado,
       kTipoClasseCadastro, chaveIrrf},
      {"TnRuvDCTerceiroPgtoIrrf", "02 Funcionários\\", "Terceiro Pgto Irrf", 0, TnDireitoClasse::NaoControlado,
       kTipoClasseCadastro, chaveIrrf},
  };
  for (const TnFatosEsperados& c : casos) {
    SCOPED_TRACE(c.classe);
    TnDMClientDataSet& dm = ConferirFatos(c);
    EXPECT_FALSE(dm.FatosClasse()->criarMenu);
  }
}

// The payments of the company in their order, with the payment date; the
// services of the company's selected competence with the value in cents and
// the extra order by competence and third party.
TEST_P(TerceiroPgtoIrrfTeste, ConsultasDosPagamentos) {
  TnDMClientDataSet& seq = Abrir("TnRuvDCTerceiroPgtoSEQ");
  std::string linhas;
  for (TnClientDataSet& ds = seq.nClientDataSet(); !ds.Eof(); ds.Next())
    linhas += ds.FieldByName("CODIGOTERC").ComoString() + "/" + ds.FieldByName("SEQ").ComoString() + "/" +
              ds.FieldByName("DATAPGTO").ComoString() + ";";
  EXPECT_EQ(linhas, "50/1/31/03/2025;51/1/30/05/2025;52/1/31/05/2025;");
  seq.nClientDataSet().First();
  EXPECT_EQ(seq.nClientDataSet().FieldByName("NOMEEMPRESA").ComoString(), "Empresa Demonstração");
  EXPECT_EQ(seq.nClientDataSet().FieldByName("NOMETERC").ComoString(), "Jorge Carreteiro");
  EXPECT_EQ(seq.ChavePrimaria(), "CODIGOEMPRESA;CODIGOTERC;COMPET;SEQ");

  TnDMClientDataSet& servicos = Abrir("TnRuvDCTerceiroPgtoServico");
  TnClientDataSet& ds = servicos.nClientDataSet();
  std::string servicos51;
  for (ds.First(); !ds.Eof(); ds.Next())
    if (ds.FieldByName("CODIGOTERC").ComoString() == "51")
      servicos51 += ds.FieldByName("CODIGOSERVICO").ComoString() + "=" + ds.FieldByName("VALOR").DisplayText() + ";";
  EXPECT_EQ(servicos51.rfind("9000=1.000,00;9051=0,00;9057=110,00;", 0), 0u) << servicos51;
  EXPECT_NO_THROW(ds.SetIndexName("Compet / Terceiro"));
}

// A row's key is fixed once stored; the amount is kept in cents.
TEST_P(TerceiroPgtoIrrfTeste, ChaveFixaEValorEmCentavos) {
  auto& dm = Abrir("TnRuvDMTerceiroPgtoIrrf");
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_EQ(Erro(dm,
                 [&] {
                   Digitar(dm, Linha("1234,565"));
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT SEQ, VALOR FROM TERCEIROPGTOIRRF"), "1,1234.57;");
  ds.First();
  for (const auto& [campo, texto] : TnParesCampo{{"CODIGOTERC", "52"}, {"COMPET", "06/2025"}, {"SEQ", "2"},
                                                 {"INDRRA", "S"}, {"CPF", "22222222222"},
                                                 {"DATAPGTO", "31/05/2025"}, {"INCIDESOCIALIRRF", "12"}}) {
    ds.Edit();
    EXPECT_EQ(Erro([&] { DigitarCampo(dm, campo, texto); }).rfind(campo + ": ", 0), 0u) << campo;
    ds.Cancel();
  }
  ds.Edit();
  EXPECT_EQ(Erro(dm,
                 [&] {
                   DigitarCampo(dm, "VALOR", "10,004");
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linhas("SELECT SEQ, VALOR FROM TERCEIROPGTOIRRF"), "1,10.00;");
  // A company that does not exist is refused with the registry's text.
  TnParesCampo outra = Linha("1");
  outra[0].second = "999";
  EXPECT_NE(Erro(dm,
                 [&] {
                   Digitar(dm, outra);
                   dm.Gravar();
                 })
                .find("Código da empresa inválido!"),
            std::string::npos);
}

// A database whose amount column is still the old floating point one is
// named by the schema check until it is upgraded.
TEST_P(TerceiroPgtoIrrfTeste, ColunaAntigaApontadaPelaChecagem) {
  auto diferencaDoValor = [&] {
    for (const TnDiferencaEsquema& d : CompararEsquema(Conexao()))
      if (IguaisSemCaixa(d.objeto, "TERCEIROPGTOIRRF.VALOR")) return d.tipo == TnTipoDiferenca::TipoDiferente;
    return false;
  };
  EXPECT_FALSE(diferencaDoValor());
  ExecutarSQLDireto("ALTER TABLE TERCEIROPGTOIRRF DROP VALOR");
  ExecutarSQLDireto("ALTER TABLE TERCEIROPGTOIRRF ADD VALOR DOUBLE PRECISION");
  EXPECT_TRUE(diferencaDoValor());
}

// The company's absence row is changed, never deleted: the time clock reads it.
TEST_P(TerceiroPgtoIrrfTeste, LinhaDeFaltasSemExclusao) {
  TnDMClientDataSet& faltas = Abrir("TnRuvDMPontoRelacFalta");
  EXPECT_EQ(faltas.nClientDataSet().RecordCount(), 1);
  EXPECT_EQ(faltas.nClientDataSet().FieldByName("TIPOHORARIO").ComoString(), "99");
  EXPECT_FALSE(faltas.ActionHabilitada(TnDataSetAction::Delete));
  EXPECT_TRUE(faltas.ActionHabilitada(TnDataSetAction::Edit));
  faltas.nClientDataSet().Edit();
  EXPECT_EQ(Erro(faltas, [&] { DigitarCampo(faltas, "TIPOHORARIO", "1"); }).rfind("TIPOHORARIO: ", 0), 0u);
}

TAVIREL_NOS_DOIS_MOTORES(TerceiroPgtoIrrfTeste);

}  // namespace
}  // namespace nRuvDMTerceiroPgtoIrrf_U_test
}  // namespace corvane
