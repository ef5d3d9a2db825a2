#include "nRuvDMRendRecebAcum_U.h"

#include <gtest/gtest.h>

#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDMRendRecebAcum_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class RendRecebAcumTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"RENDRTPARRA", "RENDRECEBACUMDEPEND", "RENDRECEBACUMDET", "RENDRECEBACUM"});
    SelecionarDemo();
  }

  static TnParesCampo Entrada(const char* tipo, const char* inscricao, const char* molestia = "0",
                              const char* laudo = "") {
    TnParesCampo campos{{"CODIGOFUNCCONTR", "1"},   {"ANOBASE", "01/01/2023"},  {"NATUREZARRA", "Trabalhista"},
                        {"NUMPROCESSO", "0001234-56"}, {"TIPOINSCRADV", tipo},     {"INSCRFEDERALADV", inscricao},
                        {"NOMEADV", "Advocacia Demo"}, {"VALORPAGOADV", "1000,00"}, {"TEMMOLESTIA", molestia}};
    if (*laudo) campos.push_back({"DATALAUDOMOLESTIA", laudo});
    return campos;
  }
};

TEST(RendRecebAcumMenu, AcoesComCategoriaLegendaEDireito) {
  ConferirAcoes({
      {"TnRuvDMRendRecebAcum", "02 Funcionários\\115 DIRF\\020 DIRF Anos Anteriores",
       "Rendimentos Recebido Acumuladamente (RRA)", 0, true, ""},
      {"TnRuvDMRendRecebAcumDet", "02 Funcionários\\110 DIRF\\", "Rend. Recebido Acumul. Detalhes", 0, true,
       "actTnRuvDMRendRecebAcum"},
      {"TnRuvDMRendRecebAcumDepend", "02 Funcionários\\110 DIRF", "Pensão Judicial - DIRF", 0, true,
       "actTnRuvDMRendRecebAcum"},
      {"TnRuvDMRendRTPARRA", "02 Funcionários\\110 DIRF", "Detalhamento Mensal da Pensão", 0, true,
       "actTnRuvDMRendRecebAcum"},
      {"TnRuvDCRendRecebAcum", "01 Cadastros\\00 Consultas\\02 Funcionários",
       "Rendimentos Recebido Acumuladamente (RRA)", 0, false, ""},
      {"TnRuvDCRendRecebAcumDet", "01 Cadastros\\00 Consultas\\02 Funcionários", "Rend. Recebido Acumul. Detalhes",
       0, false, ""},
      {"TnRuvDCRendRecebAcumDepend", "01 Cadastros\\00 Consultas\\02 Funcionários",
       "Pensão Judicial - Rendimento Recebido Acumulado", 0, false, ""},
  });
}

TEST_P(RendRecebAcumTeste, DetalhesDaEntradaEDoBeneficiario) {
  auto& dm = Abrir("TnRuvDMRendRecebAcum");
  ASSERT_EQ(dm.InfoDetalhes().size(), 2u);
  EXPECT_EQ(dm.InfoDetalhes()[0].classe, "TnRuvDMRendRecebAcumDet");
  EXPECT_EQ(dm.InfoDetalhes()[1].classe, "TnRuvDMRendRecebAcumDepend");
  for (const TnInfoDetalhe& d : dm.InfoDetalhes()) {
    EXPECT_EQ(d.titulo, "Detalhes");
    EXPECT_EQ(d.camposMestre, "CODIGOEMPRESA;CODIGOFUNCCONTR;ANOBASE;SEQ");
  }
  auto& benef = Abrir("TnRuvDMRendRecebAcumDepend");
  ASSERT_EQ(benef.InfoDetalhes().size(), 1u);
  EXPECT_EQ(benef.InfoDetalhes()[0].classe, "TnRuvDMRendRTPARRA");
  EXPECT_EQ(benef.InfoDetalhes()[0].camposDetalhe, "CODIGOEMPRESA;CODIGOFUNCCONTR;ANOBASE;SEQ;CODIGOBENEF");
}

// The number follows the type: its mask, its layout, and the check on save.
TEST_P(RendRecebAcumTeste, InscricaoSegueOTipo) {
  auto& dm = Abrir("TnRuvDMRendRecebAcum");
  TnClientDataSet& ds = dm.nClientDataSet();
  TnField& numero = ds.FieldByName("INSCRFEDERALADV");
  ds.Append();
  DigitarCampo(dm, "TIPOINSCRADV", "1");
  DigitarCampo(dm, "INSCRFEDERALADV", "52998224725");
  EXPECT_EQ(numero.ComoString(), "529.982.247-25");
  EXPECT_EQ(numero.EditMask, kMascaraCPF);
  DigitarCampo(dm, "TIPOINSCRADV", "2");
  EXPECT_EQ(numero.EditMask, kMascaraCNPJ);
  EXPECT_EQ(numero.ComoString(), "52998224725");  // no CNPJ: only the CPF's literals go
  DigitarCampo(dm, "INSCRFEDERALADV", "12345678000195");
  EXPECT_EQ(numero.ComoString(), "12.345.678/0001-95");
  DigitarCampo(dm, "TIPOINSCRADV", "1");
  EXPECT_EQ(numero.EditMask, kMascaraCPF);
  dm.Cancelar();

  struct Caso {
    const char* tipo;
    const char* inscricao;
    std::string erro;
  };
  const Caso casos[] = {
      {"2", "12.345.678/0001-96", std::string("INSCRFEDERALADV: ") + kMsgCNPJInvalido},
      {"1", "529.982.247-26", std::string("INSCRFEDERALADV: ") + kMsgCPFInvalido},
      {"1", "12345678000195", std::string("INSCRFEDERALADV: ") + kMsgCPFInvalido},  // a CNPJ under CPF
      {"2", "12345678000195", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.inscricao);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, Entrada(c.tipo, c.inscricao));
                dm.Gravar();
              }),
              c.erro);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, SEQ, TIPOINSCRADV, INSCRFEDERALADV FROM RENDRECEBACUM"),
            "1,1,2,12.345.678/0001-95;");
}

// The report date and the exempt column of the months only for a seriously
// ill beneficiary.
TEST_P(RendRecebAcumTeste, MolestiaGraveExigeLaudoEMostraIsencao) {
  auto& dm = Abrir("TnRuvDMRendRecebAcum");
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  DigitarCampo(dm, "TEMMOLESTIA", "1");
  EXPECT_TRUE(dm.EstadoCampo("DATALAUDOMOLESTIA").enabled);
  EXPECT_TRUE(ds.FieldByName("DATALAUDOMOLESTIA").Required);
  DigitarCampo(dm, "TEMMOLESTIA", "0");
  EXPECT_FALSE(dm.EstadoCampo("DATALAUDOMOLESTIA").enabled);
  EXPECT_FALSE(ds.FieldByName("DATALAUDOMOLESTIA").Required);
  dm.Cancelar();

  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Entrada("1", "52998224725", "1"));
              dm.Gravar();
            }),
            "DATALAUDOMOLESTIA: O campo Data Laudo Moléstia é obrigatório");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Entrada("1", "52998224725", "1", "10/05/2023"));
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, Entrada("1", "52998224725", "0"));
              dm.Gravar();
            }),
            "");

  TnDMClientDataSet& meses = dm.CriarDetalhe(dm.InfoDetalhes()[0]);
  ds.First();
  ASSERT_EQ(ds.FieldByName("TEMMOLESTIA").ComoString(), "1");
  EXPECT_TRUE(meses.EstadoCampo("RENDISENTOMOLESTIA").visible);
  ds.Next();
  ASSERT_EQ(ds.FieldByName("TEMMOLESTIA").ComoString(), "0");
  EXPECT_FALSE(meses.EstadoCampo("RENDISENTOMOLESTIA").visible);
  ds.Edit();
  DigitarCampo(dm, "TEMMOLESTIA", "1");
  EXPECT_TRUE(meses.EstadoCampo("RENDISENTOMOLESTIA").visible);
  DigitarCampo(dm, "TEMMOLESTIA", "0");
  EXPECT_FALSE(meses.EstadoCampo("RENDISENTOMOLESTIA").visible);
  dm.Cancelar();
}

TAVIREL_NOS_DOIS_MOTORES(RendRecebAcumTeste);

}  // namespace
}  // namespace nRuvDMRendRecebAcum_U_test
}  // namespace corvane
