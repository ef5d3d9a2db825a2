#include "nRuvDMEventoBase_U.h"

#include <gtest/gtest.h>

#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/rules/nVersaoEvento_U.h"

namespace corvane {
namespace nRuvDMEventoBase_U_test {

using namespace fw;
using namespace payroll;
namespace {

// The demo's gratification (100) is entered by value; 1 is the monthly
// salary and 10 the overtime, both usable in a base.
constexpr int kGratificacao = 100;
constexpr int kHorasNormais = 200;  // a pay item of hours with an hour structure
constexpr int kIRRFProprio = 201;   // a tax procedure
constexpr int kInNatura = 202;      // an in-kind pay item

class EventoBaseTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Semear("EVENTO", {{"CODIGOEVENTO", kHorasNormais},
                      {"DESCREVENTO", "Horas Normais"},
                      {"CODIGOPROCED", 1},
                      {"CODIGOESTRUT", "02.10.11.10"},
                      {"REFEREVENTO", 1},
                      {"TIPOEVENTO", 1}});
    Semear("EVENTO", {{"CODIGOEVENTO", kIRRFProprio},
                      {"DESCREVENTO", "IRRF Próprio"},
                      {"CODIGOPROCED", 28},
                      {"CODIGOESTRUT", "03.01"},
                      {"REFEREVENTO", 7},
                      {"TIPOEVENTO", 3}});
    Semear("EVENTO", {{"CODIGOEVENTO", kInNatura},
                      {"DESCREVENTO", "Moradia"},
                      {"CODIGOPROCED", kProcedInNatura},
                      {"CODIGOESTRUT", "01.03"},
                      {"REFEREVENTO", 2},
                      {"TIPOEVENTO", 1}});
  }

  TnRuvDMEventoBase& Bases() { return Abrir<TnRuvDMEventoBase>("TnRuvDMEventoBase"); }

  // A row of the base of `ref` using `util` with the kind typed.
  static void NovaBase(TnDMClientDataSet& dm, int ref, int util, const char* tipo) {
    Digitar(dm, {{"CODIGOEVENTOREF", std::to_string(ref)},
                 {"SINALEVENTO", "1"},
                 {"CODIGOEVENTOUTIL", std::to_string(util)},
                 {"TIPO", tipo}});
  }

  std::string Marca() { return Linhas("SELECT ORDEMEVENTO, NOMEUSUARIOORDEMEVENTO FROM OPCAOSISTEMA"); }
};

TEST_P(EventoBaseTeste, TipoDaBaseSegueAsFaixasOMestreEOProcedimento) {
  struct Caso {
    int ref, util;
    const char* tipo;
    const char* erro;  // "" saved
  };
  const std::string invalido = std::string("TIPO: ") + kMsgTipoEventoInvalido;
  const std::string procedimento = std::string("TIPO: ") + kMsgTipoEventoInvalidoProcedimento;
  const std::string inNatura = std::string("CODIGOEVENTOUTIL: ") + kMsgEventoInNaturaNaBase;
  const Caso casos[] = {
      // the kinds of any base, compared as numbers
      {kGratificacao, 10, "13", invalido.c_str()},
      {kGratificacao, 10, "29", invalido.c_str()},
      {kGratificacao, 10, "98", invalido.c_str()},
      {kGratificacao, 10, "120", invalido.c_str()},
      {kGratificacao, 10, "1a", invalido.c_str()},
      {kGratificacao, 10, "99", ""},
      {kGratificacao, 10, "100", ""},
      {kGratificacao, 10, "5", ""},
      // hours take hour kinds only: "28" lies in "16"-"28" but not in "16"-"27"
      {kHorasNormais, 1, "28", invalido.c_str()},
      {kHorasNormais, 1, "01", invalido.c_str()},
      {kHorasNormais, 1, "27", ""},
      {kHorasNormais, 1, "52", ""},
      // a tax procedure takes none of the adding kinds
      {kIRRFProprio, 1, "85", procedimento.c_str()},
      {kIRRFProprio, 1, "01", ""},
      // an in-kind pay item enters no base
      {kGratificacao, kInNatura, "01", inNatura.c_str()},
  };
  auto& dm = Bases();
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.ref) + "/" + std::to_string(c.util) + "/" + c.tipo);
    EXPECT_EQ(Erro(dm, [&] { NovaBase(dm, c.ref, c.util, c.tipo); }), c.erro);
    dm.Cancelar();
  }
  // A one-digit kind is kept with its zero, as the formulas write it.
  NovaBase(dm, kGratificacao, 10, "5");
  EXPECT_EQ(dm.nClientDataSet().FieldByName("TIPO").ComoString(), "05");
  dm.Cancelar();
  // An import brings the rows as they were: the in-kind pay item and a kind
  // of the procedure pass; the kinds of a base are still checked.
  dm.SetImportacao(true);
  EXPECT_EQ(Erro(dm, [&] { NovaBase(dm, kIRRFProprio, 1, "120"); }), invalido);
  EXPECT_EQ(Erro(dm, [&] { NovaBase(dm, kGratificacao, kInNatura, "01"); }), "");
  EXPECT_EQ(Erro(dm, [&] { NovaBase(dm, kIRRFProprio, 1, "85"); }), "");
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT CODIGOEVENTOREF, SEQ, CODIGOEVENTOUTIL, TIPO, ORIGEMDADO FROM EVENTOBASE "
                   "WHERE CODIGOEVENTOREF IN (100, 201) ORDER BY CODIGOEVENTOREF, SEQ"),
            "100,1,1,01,2;100,2,202,01,3;201,1,1,85,3;");
}

// The question comes only when another row of the same base uses the pay
// item, saved or still in the grid; "Não" leaves the row unsaved, silently.
TEST_P(EventoBaseTeste, MesmoEventoDuasVezesNaBasePergunta) {
  auto& dm = Bases();
  TnClientDataSet& ds = dm.nClientDataSet();
  NovaBase(dm, kHorasNormais, 1, "16");
  dm.Gravar();
  // The first row saved again is no repetition of itself.
  ASSERT_TRUE(ds.Locate("CODIGOEVENTOREF;SEQ", {TnValor(kHorasNormais), TnValor(1)}));
  DigitarCampo(dm, "TIPO", "51");
  ds.Post();
  dm.Gravar();

  auto& nao = Responder({"Não"});
  EXPECT_EQ(Erro(dm, [&] { NovaBase(dm, kHorasNormais, 1, "16"); }), kCancelado);
  ASSERT_EQ(nao.Perguntas().size(), 1u);
  EXPECT_EQ(nao.Perguntas()[0].texto,
            "Atenção, o evento 1  já está na base do evento 200.\nConfirma inclusão mesmo assim?");
  EXPECT_EQ(nao.Perguntas()[0].legendas, (std::vector<std::string>{"Sim", "Não"}));

  // A row typed but not saved yet counts as well.
  auto& sim = Responder({"Sim"});
  NovaBase(dm, kHorasNormais, 10, "16");
  NovaBase(dm, kHorasNormais, 10, "52");
  EXPECT_EQ(sim.Perguntas().size(), 1u);
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT SEQ, CODIGOEVENTOUTIL, TIPO, CODIGOUSUARIO, ORIGEMDADO FROM EVENTOBASE "
                   "WHERE CODIGOEVENTOREF = 200 ORDER BY SEQ"),
            "1,1,51,1,2;2,10,16,1,2;3,10,52,1,2;");
  EXPECT_EQ(Linhas("SELECT SEQ FROM EVENTOBASE WHERE CODIGOEVENTOREF = 200 AND DATAHORALCTO IS NOT NULL ORDER BY SEQ"),
            "1;2;3;");
}

// While another user's recomputation of the calculation order is pending, a
// new row (or a new pay item in a row) is refused and the module's unsaved
// changes go; a change that cannot move the order still saves. The user's
// own save takes the mark, moves the catalogue's version on, and closing the
// module recomputes the order and releases the mark.
TEST_P(EventoBaseTeste, OrdemDosEventosPendenteDeOutroUsuario) {
  ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET ORDEMEVENTO = 0, NOMEUSUARIOORDEMEVENTO = :U", {{"U", "ana"}});
  const std::string ocupado = "Usuário 'ana' está alterando o cadastro de eventos, aguarde...";
  auto& dm = Bases();
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOEVENTOREF;SEQ", {TnValor(kGratificacao), TnValor(1)}));
  DigitarCampo(dm, "TIPO", "31");
  ds.Post();
  EXPECT_EQ(Erro([&] { NovaBase(dm, kHorasNormais, 1, "16"); }), ocupado);
  EXPECT_EQ(ds.ChangeCount(), 0);
  EXPECT_EQ(ds.State(), TnDataSetState::dsBrowse);
  ASSERT_TRUE(ds.Locate("CODIGOEVENTOREF;SEQ", {TnValor(kGratificacao), TnValor(1)}));
  EXPECT_EQ(ds.FieldByName("TIPO").ComoString(), "01");
  DigitarCampo(dm, "CODIGOEVENTOUTIL", "10");
  EXPECT_EQ(Erro([&] { ds.Post(); }), ocupado);
  EXPECT_FALSE(dm.OrdemPendente());

  ASSERT_TRUE(ds.Locate("CODIGOEVENTOREF;SEQ", {TnValor(kGratificacao), TnValor(1)}));
  DigitarCampo(dm, "TIPO", "31");  // the kind alone orders nothing
  ds.Post();
  dm.Gravar();
  EXPECT_EQ(Linhas("SELECT TIPO FROM EVENTOBASE WHERE CODIGOEVENTOREF = 100"), "31;");
  EXPECT_EQ(Marca(), "0,ana;");

  ExecutarSQLDireto("UPDATE OPCAOSISTEMA SET ORDEMEVENTO = 1, NOMEUSUARIOORDEMEVENTO = NULL");
  const std::int64_t versao = LerVersaoEvento(Conexao());
  NovaBase(dm, kHorasNormais, 1, "16");
  dm.Gravar();
  EXPECT_GT(LerVersaoEvento(Conexao()), versao);
  EXPECT_TRUE(dm.OrdemPendente());
  EXPECT_EQ(Marca(), "0,teste;");
  InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMEventoBase");
  EXPECT_EQ(Marca(), "1,;");
  // Ordered after what it reads.
  EXPECT_EQ(Linhas("SELECT H.CODIGOEVENTO FROM EVENTO H, EVENTO S WHERE H.CODIGOEVENTO = 200 AND S.CODIGOEVENTO = 1 "
                   "AND H.ORDEMCALCULO > S.ORDEMCALCULO"),
            "200;");
}

TAVIREL_NOS_DOIS_MOTORES(EventoBaseTeste);

}  // namespace
}  // namespace nRuvDMEventoBase_U_test
}  // namespace corvane
