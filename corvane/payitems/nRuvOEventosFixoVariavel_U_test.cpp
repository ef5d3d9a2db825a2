#include "nRuvOEventosFixoVariavel_U.h"

#include <gtest/gtest.h>

#include "nRuvValidacoesEventos_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvOEventosFixoVariavel_U_test {

using namespace fw;
namespace {

TEST(DecidirCamposEntrada, PeloProcedimentoETipoDeReferencia) {
  struct Caso {
    std::optional<int> proced, tipo;
    bool fixo;
    bool referencia, valor, decidiu;
  };
  const Caso casos[] = {
      {98, 1, false, true, true, false},  // the exempt list comes before the kind
      {0, 2, true, true, true, false},    {3, 4, false, true, true, false},  {97, 1, true, true, true, false},
      {75, 2, true, true, false, true},   {75, 2, false, false, true, true},  // fixed entries only
      {36, 4, false, true, false, true},  {37, 4, false, false, true, true},
      {1, 4, false, true, false, true},   {4, 4, false, true, false, true},
      {10, 1, false, true, false, true},  {10, 2, false, false, true, true}, {10, 3, true, false, true, true},
      {std::nullopt, 1, false, true, true, false}, {10, std::nullopt, false, true, true, false}};
  for (const Caso& c : casos) {
    const TnCamposEntrada r = DecidirCamposEntrada(c.proced, c.tipo, c.fixo);
    const std::string nome = std::to_string(c.proced.value_or(-1)) + "/" + std::to_string(c.tipo.value_or(-1)) +
                             (c.fixo ? " fixo" : "");
    EXPECT_EQ(r.referenciaAtivo, c.referencia) << nome;
    EXPECT_EQ(r.valorAtivo, c.valor) << nome;
    EXPECT_EQ(r.decidiu, c.decidiu) << nome;
  }
}

class EventosFixoVariavelTeste : public fw::teste::TnTesteModulo {
 protected:
  static constexpr int kEvento = 100;
  TnDMClientDataSet& Modulo() {
    auto& dm = Abrir("TnRuvDMEventoFixo");
    dm.nClientDataSet().Append();
    dm.nClientDataSet().FieldByName("CODIGOEVENTO").DefinirValor(std::int16_t{kEvento});
    return dm;
  }
  static void Evento(int proced, int tipo) {
    ExecutarSQLDireto("UPDATE EVENTO SET CODIGOPROCED = :P, REFEREVENTO = :T WHERE CODIGOEVENTO = :E",
                      {{"P", proced}, {"T", tipo}, {"E", kEvento}});
  }
  void Nuvem(bool ligada) { ModosHost(Contexto()).cloud = ligada; }
  static std::string Expr(TnDMClientDataSet& dm, const char* campo, TnSlotExpressao slot) {
    return dm.GetDefinicao(campo).Expressao(slot);
  }
};

TEST_P(EventosFixoVariavelTeste, SemVerificarAmbosAtivos) {
  auto& dm = Modulo();
  const auto o = TnRuvOEventosFixoVariavel::New(dm);
  EXPECT_TRUE(o->ReferenciaAtivo());
  EXPECT_TRUE(o->ValorAtivo());
  EXPECT_FALSE(o->ControlarCampoCodigoBenificiario());
}

TEST_P(EventosFixoVariavelTeste, VerificarPeloEventoDoModulo) {
  struct Caso {
    int proced, tipo;
    bool fixo, configurar;
    bool referencia, valor, controlar;
  };
  const Caso casos[] = {
      {98, 1, false, true, true, true, false},  {75, 2, true, true, true, false, true},
      {75, 2, false, true, false, true, true},  {36, 4, false, true, true, false, true},
      {37, 4, false, true, false, true, true},  {10, 1, false, false, true, true, false},
      {10, 1, false, true, true, false, true}};
  auto& dm = Modulo();
  for (const Caso& c : casos) {
    Evento(c.proced, c.tipo);
    auto o = TnRuvOEventosFixoVariavel::New(dm);
    if (c.fixo) o->EhEventoFixo();
    o->ConfigurarCampo(c.configurar).Verificar();
    const std::string nome = std::to_string(c.proced) + "/" + std::to_string(c.tipo);
    EXPECT_EQ(o->ReferenciaAtivo(), c.referencia) << nome;
    EXPECT_EQ(o->ValorAtivo(), c.valor) << nome;
    EXPECT_EQ(o->ControlarCampoCodigoBenificiario(), c.controlar) << nome;
  }
}

TEST_P(EventosFixoVariavelTeste, EventoInexistenteDeixaAmbosAtivos) {
  auto& dm = Modulo();
  dm.nClientDataSet().FieldByName("CODIGOEVENTO").DefinirValor(std::int16_t{4321});
  auto o = TnRuvOEventosFixoVariavel::New(dm);
  o->Verificar();
  EXPECT_TRUE(o->ReferenciaAtivo());
  EXPECT_TRUE(o->ValorAtivo());
  EXPECT_FALSE(o->ControlarCampoCodigoBenificiario());
}

TEST_P(EventosFixoVariavelTeste, ExpressoesDaNuvemEscritasComoSaoUsadas) {
  auto& dm = Modulo();
  Nuvem(true);
  TnRuvOEventosFixoVariavel::New(dm)
      ->SetExpressoesReferEvento()
      .SetExpressoesValorEvento()
      .SetExpressoesCodigoEvento()
      .SetExpressoesCodigoBenef();
  EXPECT_EQ(Expr(dm, "REFEREVENTO", TnSlotExpressao::Clear),
            "AND([  IGUAL(FORMSTATE(\"TnRuvDMEventoFixo\"), \"dsInsert\"),  "
            "NOT(EXTERNO(\"VERIFICACAMPOREFERENCIA\", [CODIGOEVENTO]))])");
  EXPECT_EQ(Expr(dm, "REFEREVENTO", TnSlotExpressao::Enabled), "EXTERNO(\"VERIFICACAMPOREFERENCIA\", [CODIGOEVENTO])");
  EXPECT_EQ(Expr(dm, "REFEREVENTO", TnSlotExpressao::Valor),
            "IF(  EXTERNO(\"VERIFICACAMPOREFERENCIA\", [CODIGOEVENTO]),  REFEREVENTO,  0)");
  EXPECT_EQ(dm.GetDefinicao("REFEREVENTO").DisplayFormat(), "");
  EXPECT_EQ(Expr(dm, "VALOREVENTO", TnSlotExpressao::Clear),
            "AND([  IGUAL(FORMSTATE(\"TnRuvDMEventoFixo\"), \"dsInsert\"),  "
            "NOT(EXTERNO(\"VERIFICACAMPOVALOR\", [CODIGOEVENTO]))])");
  EXPECT_EQ(Expr(dm, "VALOREVENTO", TnSlotExpressao::Enabled), "EXTERNO(\"VERIFICACAMPOVALOR\", [CODIGOEVENTO])");
  EXPECT_EQ(Expr(dm, "VALOREVENTO", TnSlotExpressao::Valor),
            "IF(  EXTERNO(\"VERIFICACAMPOVALOR\", [CODIGOEVENTO]),  VALOREVENTO,  0)");
  EXPECT_EQ(Expr(dm, "CODIGOEVENTO", TnSlotExpressao::Enabled),
            "IGUAL(FORMSTATE(\"TnRuvDMEventoFixo\"),\"dsInsert\")");
  EXPECT_EQ(Expr(dm, "CODIGOBENEF", TnSlotExpressao::Enabled), "EXTERNO(\"ESTRUTURAUSACODBENEF\",[CODIGOEVENTO])");
}

TEST_P(EventosFixoVariavelTeste, LancamentoPeriodoAnteriorGuardaSoOClearDaReferencia) {
  auto& dm = Modulo();
  Nuvem(true);
  TnRuvOEventosFixoVariavel::New(dm)->EhLancPerAnt().SetExpressoesReferEvento().SetExpressoesValorEvento();
  EXPECT_NE(Expr(dm, "REFEREVENTO", TnSlotExpressao::Clear), "");
  EXPECT_EQ(Expr(dm, "REFEREVENTO", TnSlotExpressao::Enabled), "");
  EXPECT_EQ(Expr(dm, "VALOREVENTO", TnSlotExpressao::Clear), "");
  EXPECT_EQ(Expr(dm, "VALOREVENTO", TnSlotExpressao::Enabled), "");
  EXPECT_NE(Expr(dm, "VALOREVENTO", TnSlotExpressao::Valor), "");
}

TEST_P(EventosFixoVariavelTeste, ForaDaNuvemNadaMuda) {
  auto& dm = Modulo();
  Nuvem(false);
  const std::string antes = Expr(dm, "REFEREVENTO", TnSlotExpressao::Clear) +
                            Expr(dm, "VALOREVENTO", TnSlotExpressao::Enabled) +
                            Expr(dm, "CODIGOEVENTO", TnSlotExpressao::Enabled);
  auto o = TnRuvOEventosFixoVariavel::New(dm);
  IEventosFixoVariavel& mesmo =
      o->SetExpressoesReferEvento().SetExpressoesValorEvento().SetExpressoesCodigoEvento().SetExpressoesCodigoBenef();
  EXPECT_EQ(&mesmo, o.get());
  EXPECT_EQ(Expr(dm, "REFEREVENTO", TnSlotExpressao::Clear) + Expr(dm, "VALOREVENTO", TnSlotExpressao::Enabled) +
                Expr(dm, "CODIGOEVENTO", TnSlotExpressao::Enabled),
            antes);
}

// The demo company (1) is on the layout after S-1.2; company 2 has no eSocial
// configuration, so no layout, and the rule does not apply to it.
TEST_P(EventosFixoVariavelTeste, PensaoJudicialExigeBeneficiarioDesdeOLeiaute) {
  ExecutarSQLDireto("UPDATE EVENTO SET CODIGOPROCED = 55 WHERE CODIGOEVENTO = :E", {{"E", kEvento}});
  struct Caso {
    int empresa, evento, benef;
    bool aceito;
  };
  for (const Caso& c : {Caso{1, kEvento, 0, false}, Caso{1, kEvento, 1, true}, Caso{2, kEvento, 0, true},
                        Caso{1, 13, 0, true}, Caso{1, 4321, 0, true}}) {
    TValidacoesEventos v;
    EXPECT_EQ(v.ValidarProcedimentoPensaoAlimenticia(c.empresa, c.evento, c.benef), c.aceito)
        << c.empresa << " " << c.evento << " " << c.benef;
  }
  EXPECT_EQ(TValidacoesEventos().MensagemBeneficiarioObrigatorio(),
            "Não é permitido lançamentos do evento de Pensão Judicial sem informar o beneficiado.");
}

TAVIREL_NOS_DOIS_MOTORES(EventosFixoVariavelTeste);

}  // namespace
}  // namespace nRuvOEventosFixoVariavel_U_test
}  // namespace corvane
