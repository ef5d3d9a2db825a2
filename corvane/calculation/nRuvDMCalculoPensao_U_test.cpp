#include "nRuvDMCalculoPensao_U.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMCalculoPensao_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

// Carla (contract 3) pays judicial alimony to Beatriz (beneficiary 1) from
// April 2025 on.
class CalculoPensaoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SelecionarDemo();
    Esvaziar({"CALCULOPENSAO"});
  }
  TnRuvDMCalculoPensao& AbrirPensao() { return Abrir<TnRuvDMCalculoPensao>("TnRuvDMCalculoPensao"); }
  // A row of Carla's pension with the fields given after the common ones.
  static TnParesCampo Linha(int seq, TnParesCampo extras) {
    TnParesCampo campos{{"CODIGOFUNCCONTR", "3"},
                        {"CODIGOBENEF", "1"},
                        {"SEQ", std::to_string(seq)},
                        {"VALORPENSAO", "300,00"},
                        {"DATAPGTO", "07/05/2025"}};
    campos.insert(campos.end(), extras.begin(), extras.end());
    return campos;
  }
  std::string Gravar(TnDMClientDataSet& dm, int seq, TnParesCampo extras) {
    return Erro(dm, [&] {
      Digitar(dm, Linha(seq, std::move(extras)));
      dm.Gravar();
    });
  }
  std::string Linha(int seq) {
    return Linhas("SELECT CODIGOESTRUT, CODIGOPERCALCULO, COMPLEMENTAR, ORIGEMDADO FROM CALCULOPENSAO "
                  "WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3 AND CODIGOBENEF = 1 AND SEQ = " +
                  std::to_string(seq));
  }
};

TEST_P(CalculoPensaoTeste, ClassesNoMenu) {
  const struct {
    const char* classe;
    const char* categoria;
    const char* caption;
    int ordem;
    TnDireitoClasse direito;
    bool menuProprio;
  } casos[] = {
      {"TnRuvDMCalculoPensao", menu::kCalculoImpostosPensaoOutros.caminho.data(), kCaptionCalculoPensao, 20,
       TnDireitoClasse::Proprio, true},
      {"TnRuvDCCalculoPensao", menu::kConsultaCalculoImpostosPensaoOutros.caminho.data(),
       kCaptionConsultaCalculoPensao, 30, TnDireitoClasse::NaoControlado, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.classe);
    auto& dm = ConferirFatos({c.classe, c.categoria, c.caption, c.ordem, c.direito});
    const TnFatosClasse* fatos = dm.FatosClasse();
    ASSERT_NE(fatos, nullptr);
    EXPECT_EQ(fatos->criarMenu, c.menuProprio);
    EXPECT_TRUE(fatos->web);
    EXPECT_EQ(dm.ChavePrimaria(), "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOBENEF;SEQ");
    EXPECT_EQ(dm.PegarVerificaSelecao(), kVerificaSelecaoCalculoPensao);
  }
  EXPECT_EQ(Abrir("TnRuvDCCalculoPensao").PegarTipoObjeto(), 2);
  EXPECT_EQ(AbrirPensao().PegarTipoObjeto(), 1);
}

// Only the seven judicial-pension structures are taken, typed through the
// structure mask; any other, and none, is refused on the structure.
TEST_P(CalculoPensaoTeste, Estrutura) {
  auto& dm = AbrirPensao();
  ASSERT_NE(dm.CfgClassifOrgan(), nullptr);
  EXPECT_EQ(dm.CfgClassifOrgan()->Mascara().value_or(""), "99.99.99.99.99.99.99");
  const std::string recusada = std::string("CODIGOESTRUT: ") + kMsgEstruturaPensaoJudicial;
  const struct {
    const char* digitado;
    const char* gravado;  // null: refused
  } casos[] = {
      {"97.02.01", "97.02.01"}, {"97.2.2", "97.02.02"}, {"970203", "97.02.03"}, {"97.02.04", "97.02.04"},
      {"97.02.06", "97.02.06"}, {"97.02.08", "97.02.08"}, {"97.2.10", "97.02.10"}, {"97.02.05", nullptr},
      {"97.02.07", nullptr},    {"97.02.09", nullptr},    {"98.01.02", nullptr},  {"97.02", nullptr},
      {"", nullptr},            {"abc", nullptr},
  };
  int seq = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.digitado);
    ++seq;
    TnParesCampo extras{{"CODIGOPERCALCULO", "1"}};
    if (*c.digitado) extras.push_back({"CODIGOESTRUT", c.digitado});
    const std::string erro = Gravar(dm, seq, extras);
    if (c.gravado) {
      EXPECT_EQ(erro, "");
      // Tied to a period, a new row's termination sequence is cleared: the
      // column then keeps its default, 0, no termination.
      EXPECT_EQ(Linha(seq), std::string(c.gravado) + ",1,0,2;");
    } else {
      EXPECT_EQ(erro, recusada);
      EXPECT_EQ(Linha(seq), "");
    }
  }
}

// A row must name what paid it; a termination sequence of 0 names none, and
// an acquisition period without the vacation start names no receipt.
TEST_P(CalculoPensaoTeste, VinculoDaPensao) {
  auto& dm = AbrirPensao();
  const std::string recusada = std::string("CODIGOPERCALCULO: ") + kMsgVinculoPensao;
  EXPECT_NE(std::string(kMsgVinculoPensao).find("campos: \r\n\r\n - Período de Cálculo; \r\n"), std::string::npos);
  const struct {
    TnParesCampo vinculo;
    bool aceita;
  } casos[] = {
      {{}, false},
      {{{"COMPLEMENTAR", "0"}}, false},
      {{{"DATAINICIAL", "17/03/2025"}}, false},
      {{{"CODIGOPERCALCULO", "1"}}, true},
      {{{"DATAINICIAL", "17/03/2025"}, {"DATAINICIALFERIAS", "01/04/2026"}}, true},
      {{{"COMPLEMENTAR", "1"}}, true},
      {{{"CODIGOCONVOCACAO", "5"}}, true},
  };
  int seq = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(seq + 1);
    ++seq;
    TnParesCampo extras{{"CODIGOESTRUT", "97.02.01"}};
    extras.insert(extras.end(), c.vinculo.begin(), c.vinculo.end());
    EXPECT_EQ(Gravar(dm, seq, extras), c.aceita ? "" : recusada);
    EXPECT_EQ(Linha(seq).empty(), !c.aceita);
  }
}

// A row tied to a termination only keeps its sequence; given a period too,
// it loses it as it is saved again. A new row starts with 0.
TEST_P(CalculoPensaoTeste, ComplementarLimpo) {
  auto& dm = AbrirPensao();
  TnClientDataSet& ds = dm.nClientDataSet();
  ds.Append();
  EXPECT_EQ(ds.FieldByName("COMPLEMENTAR").ComoString(), "0");
  EXPECT_EQ(ds.FieldByName("ORIGEMDADO").ComoString(), "2");
  ds.Cancel();
  ASSERT_EQ(Gravar(dm, 1, {{"CODIGOESTRUT", "97.02.01"}, {"COMPLEMENTAR", "2"}}), "");
  EXPECT_EQ(Linha(1), "97.02.01,,2,2;");
  ASSERT_TRUE(dm.nClientDataSet().Locate("CODIGOFUNCCONTR;CODIGOBENEF;SEQ", {TnValor(3), TnValor(1), TnValor(1)}));
  ASSERT_EQ(Erro(dm,
                 [&] {
                   DigitarCampo(dm, "CODIGOPERCALCULO", "2");
                   dm.Gravar();
                 }),
            "");
  EXPECT_EQ(Linha(1), "97.02.01,2,,2;");
  // A vacation start clears it as well, already as the row is inserted (the
  // column's default, 0, then names no termination).
  ASSERT_EQ(Gravar(dm, 2,
                   {{"CODIGOESTRUT", "97.02.01"}, {"COMPLEMENTAR", "3"}, {"DATAINICIAL", "17/03/2025"},
                    {"DATAINICIALFERIAS", "01/04/2026"}}),
            "");
  EXPECT_EQ(Linha(2), "97.02.01,,0,2;");
}

// The twin names the employee and the beneficiary, offers four orders and
// hides the calculation type and the intermittent receipt.
TEST_P(CalculoPensaoTeste, Consulta) {
  auto& dm = AbrirPensao();
  ASSERT_EQ(Gravar(dm, 1, {{"CODIGOESTRUT", "97.02.01"}, {"CODIGOPERCALCULO", "2"}}), "");
  auto& dc = Abrir("TnRuvDCCalculoPensao");
  TnClientDataSet& ds = dc.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOFUNCCONTR;CODIGOBENEF;SEQ", {TnValor(3), TnValor(1), TnValor(1)}));
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").ComoString(), "Carla Ferreira");
  EXPECT_EQ(ds.FieldByName("NOMEBENEF").ComoString(), "Beatriz Ferreira");
  EXPECT_EQ(ds.FieldByName("VALORPENSAO").ComoString(), "300.00");
  const auto ordens = ds.IndexNames();
  for (const char* ordem : {kOrdemFuncBenef, kOrdemNomeFuncNomeBenef, kOrdemNomeFuncBenef, kOrdemFuncNomeBenef})
    EXPECT_NE(std::find(ordens.begin(), ordens.end(), ordem), ordens.end()) << ordem;
  for (const char* campo : {"CODIGOTIPOCALC", "SEQRECIBOINTERMITENTE"})
    EXPECT_FALSE(dc.GetDefinicao(campo).Visible()) << campo;
  EXPECT_TRUE(dc.GetDefinicao("NOMEBENEF").Visible());
  EXPECT_EQ(ds.FieldByName("NOMEBENEF").DisplayLabel, kLegendaNomeBenef);
}

// The selection's payment date restricts the rows; its dismissal date keeps
// those of the contracts still running (Carla's).
TEST_P(CalculoPensaoTeste, Selecao) {
  auto& dm = AbrirPensao();
  ASSERT_EQ(Gravar(dm, 1, {{"CODIGOESTRUT", "97.02.01"}, {"CODIGOPERCALCULO", "2"}}), "");
  Contexto().SetarValorExternalVar("pDataDem_MAIORIGUAL", "01/01/2030");
  for (const char* classe : {"TnRuvDMCalculoPensao", "TnRuvDCCalculoPensao"}) {
    SCOPED_TRACE(classe);
    Contexto().SetarValorExternalVar("pDataPgto_MAIORIGUAL", "01/05/2025");
    auto& aberto = Abrir(classe);
    aberto.Refresh();
    EXPECT_FALSE(aberto.nClientDataSet().IsEmpty());
    Contexto().SetarValorExternalVar("pDataPgto_MAIORIGUAL", "08/05/2025");
    aberto.Refresh();
    EXPECT_TRUE(aberto.nClientDataSet().IsEmpty());
  }
}

TAVIREL_NOS_DOIS_MOTORES(CalculoPensaoTeste);

}  // namespace
}  // namespace nRuvDMCalculoPensao_U_test
}  // namespace corvane
