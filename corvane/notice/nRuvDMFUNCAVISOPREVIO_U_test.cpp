#include "nRuvDMFUNCAVISOPREVIO_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "corvane/registries/company/nAcoesMenuTeste_U.h"

namespace corvane {
namespace nRuvDMFUNCAVISOPREVIO_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

constexpr const char* kNaoAlterarPagamento = "Não Alterar - A Data Está Correta";
constexpr const char* kOndeBruno = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2";

TEST(AvisoPrevioMenu, AcoesDoCadastroEDaConsulta) {
  ConferirAcoes({{"TnRuvDMFUNCAVISOPREVIO", "02 Funcionários\\060 Rescisões", "Aviso Prévio", 10, true, ""},
                 {"TnRuvDCFUNCAVISOPREVIO", "01 Cadastros\\00 Consultas\\02 Funcionários\\060 Rescisões",
                  "Aviso Prévio", 5, false, ""}});
}

TEST(AvisoPrevioRegras, CartaPeloCodigoSefip) {
  struct Caso {
    const char* codigo;
    const char* carta;
  };
  for (const Caso& c : {Caso{"I1", kRelatorioCartaAvisoEmpregador}, Caso{"H", kRelatorioCartaAvisoEmpregador},
                        Caso{"J", kRelatorioCartaPedidoDemissao}, Caso{"", kRelatorioCartaPedidoDemissao},
                        Caso{"I2", kRelatorioCartaPedidoDemissao}, Caso{"L", kRelatorioCartaPedidoDemissao}}) {
    SCOPED_TRACE(c.codigo);
    EXPECT_STREQ(CartaAvisoDoCodigoSefip(c.codigo), c.carta);
  }
}

// A resignation (J) offers its letter by the flags of the notice taken back,
// any other cause by those of the indemnified notice.
TEST(AvisoPrevioRegras, OfertaDaCartaPelasFlagsDaCausa) {
  struct Caso {
    const char* codigo;
    bool reav1, reav2, inden1, inden2, oferece;
  };
  for (const Caso& c : {Caso{"J", true, true, false, false, true}, Caso{"J", true, false, true, true, false},
                        Caso{"I1", false, false, true, true, true}, Caso{"I1", true, true, true, false, false}}) {
    SCOPED_TRACE(std::string(c.codigo) + (c.oferece ? " oferece" : " não oferece"));
    EXPECT_EQ(OferecerCartaAviso(c.codigo, c.reav1, c.reav2, c.inden1, c.inden2), c.oferece);
  }
}

// Bruno Lima (demo contract 2, admitted 03/06/2024) has no termination; his
// notice is given in December 2026, a month with no calculated payroll.
class AvisoPrevioTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Selecionar(kEmpresaDemo, kPeriodoDemo, "01/01/2026", "31/12/2026");
    Esvaziar({"FUNCAVISOPREVIOCANC", "FUNCAVISOPREVIO", "AVISOPREVRESCCOLETFUNC", "AVISOPREVRESCCOLET"});
  }
  TnRuvDMFUNCAVISOPREVIO& AbrirAvisos() {
    // The processes name the class in another case.
    return dynamic_cast<TnRuvDMFUNCAVISOPREVIO&>(Abrir("TnRuvDMFuncAvisoPrevio"));
  }
  static TnParesCampo AvisoBruno(const char* tipo = "2", const char* data = "15/12/2026") {
    return {{"CODIGOFUNCCONTR", "2"}, {"CODIGOCAUSA", "2"}, {"DATAAVPREVIO", data}, {"DATARESC", data},
            {"AVISOPREVIO", tipo}};
  }
  // A notice row as the collective processes store it.
  void SemearAviso(int contrato, int seq, const char* data) {
    Semear("FUNCAVISOPREVIO", {{"CODIGOEMPRESA", TnValor(1)},
                               {"CODIGOFUNCCONTR", TnValor(contrato)},
                               {"COMPLEMENTAR", TnValor(1)},
                               {"SEQ", TnValor(seq)},
                               {"AVISOPREVIO", TnValor(2)},
                               {"CODIGOCAUSA", TnValor(2)},
                               {"DATAAVPREVIO", TnValor(Data(data))},
                               {"DATARESC", TnValor(Data(data))},
                               {"DATAPGTORESC", TnValor(Data(data))}});
  }
  void SemearLote(int lote, int contrato) {
    Semear("AVISOPREVRESCCOLET", {{"CODIGOEMPRESA", TnValor(1)},
                                  {"LOTEAVPREVRESCCOLET", TnValor(lote)},
                                  {"DATACADASTRO", TnValor(Data("01/12/2026"))},
                                  {"ORIGEM", TnValor(0)},
                                  {"ESTADO", TnValor(0)},
                                  {"DATARESC", TnValor(Data("15/12/2026"))},
                                  {"DATAPGTORESC", TnValor(Data("24/12/2026"))}});
    Semear("AVISOPREVRESCCOLETFUNC", {{"CODIGOEMPRESA", TnValor(1)},
                                      {"LOTEAVPREVRESCCOLET", TnValor(lote)},
                                      {"CODIGOFUNCCONTR", TnValor(contrato)}});
  }
  // What the contract holds of a termination: its rows, calculated items and dismissal.
  std::string Rescisao() {
    return Linhas(std::string("SELECT COMPLEMENTAR, TIPORESCISAO FROM RESCISAO") + kOndeBruno) + "|" +
           Linhas(std::string("SELECT COUNT(*) FROM RESCISAOEVENTO") + kOndeBruno) + "|" +
           Linhas(std::string("SELECT DATADEM FROM FUNCCONTRATO") + kOndeBruno);
  }
};

// Saving the notice leaves it and a calculated normal termination of its
// sequence; from then on the notice is the termination's.
TEST_P(AvisoPrevioTeste, GravarCalculaARescisaoEDepoisTrava) {
  auto& dm = AbrirAvisos();
  auto& roteiro = Responder({kNaoAlterarPagamento, kNaoAlterarPagamento, "Não"});
  ASSERT_EQ(Erro(dm, [&] {
              Digitar(dm, AvisoBruno());
              dm.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas(std::string("SELECT SEQ, AVISOPREVIO, DATARESC FROM FUNCAVISOPREVIO") + kOndeBruno),
            "1,2,15/12/2026;");
  const std::string rescisao = Rescisao();
  EXPECT_EQ(rescisao.substr(0, rescisao.find('|')), "1,1;");
  EXPECT_NE(rescisao.find("|15/12/2026"), std::string::npos) << rescisao;
  EXPECT_NE(Linhas(std::string("SELECT COUNT(*) FROM RESCISAOEVENTO") + kOndeBruno), "0;");
  EXPECT_EQ(roteiro.Perguntas().back().texto, kPerguntaRelatorioAviso);

  struct Caso {
    const char* nota;
    std::function<void()> fazer;
    std::string erro;
  };
  const std::vector<Caso> casos = {
      {"alterar",
       [&] {
         dm.nClientDataSet().Edit();
         DigitarCampo(dm, "OBSERVACAO", "outra");
         dm.nClientDataSet().Post();
       },
       std::string("CODIGOFUNCCONTR: ") + kMsgAvisoComRescisaoAlterar},
      {"excluir", [&] { dm.nClientDataSet().Delete(); }, kMsgAvisoComRescisaoExcluir},
      {"calcular de novo", [&] { ExecutarAcaoModulo(dm, kActCalcularAvisoPrevio); }, kMsgAvisoRecalcular},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nota);
    ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(), {{"CODIGOFUNCCONTR", "2"}, {"SEQ", "1"}}));
    EXPECT_EQ(Erro(dm, c.fazer), c.erro);
  }
  EXPECT_EQ(Rescisao(), rescisao);
}

// A copy that fails after its effects were applied (the calculation refuses
// the member of a collective batch) leaves nothing of it: no termination,
// no dismissal. The notice itself was saved before.
TEST_P(AvisoPrevioTeste, FalhaDaCopiaNaoDeixaRescisaoNemEfeitos) {
  Semear("AVISOPREVRESCCOLET", {{"CODIGOEMPRESA", TnValor(1)},
                                {"LOTEAVPREVRESCCOLET", TnValor(7)},
                                {"DATACADASTRO", TnValor(Data("01/12/2026"))},
                                {"ORIGEM", TnValor(1)},
                                {"ESTADO", TnValor(1)},
                                {"DATARESC", TnValor(Data("15/12/2026"))},
                                {"DATAPGTORESC", TnValor(Data("24/12/2026"))}});
  Semear("AVISOPREVRESCCOLETFUNC",
         {{"CODIGOEMPRESA", TnValor(1)}, {"LOTEAVPREVRESCCOLET", TnValor(7)}, {"CODIGOFUNCCONTR", TnValor(2)}});
  const std::string antes = Rescisao();
  auto& dm = AbrirAvisos();
  Responder({kNaoAlterarPagamento, kNaoAlterarPagamento});
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, AvisoBruno());
              dm.Gravar();
            }),
            "Funcionário está vinculado ao Lote 7");
  EXPECT_EQ(Rescisao(), antes);
  EXPECT_EQ(Linhas(std::string("SELECT COUNT(*) FROM FUNCAVISOPREVIO") + kOndeBruno), "1;");
}

// The calculation joins the caller's open transaction 1: nothing is
// committed behind the caller's back, and the caller's rollback takes it all.
TEST_P(AvisoPrevioTeste, CalculoNaoConfirmaATransacaoDoChamador) {
  SemearAviso(2, 1, "15/12/2026");
  auto& dm = AbrirAvisos();
  ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(), {{"CODIGOFUNCCONTR", "2"}, {"SEQ", "1"}}));
  Responder({kNaoAlterarPagamento, "Não"});
  Conexao().StartTransaction(1);
  EXPECT_EQ(Erro([&] { dm.CalcularAvisoPrevio(); }), "");
  auto outra = OutraConexao();
  EXPECT_TRUE(outra->Abrir(std::string("SELECT 1 FROM RESCISAO") + kOndeBruno)->IsEmpty());
  Conexao().RollBack(1);
  EXPECT_EQ(Linhas(std::string("SELECT COUNT(*) FROM RESCISAO") + kOndeBruno), "0;");
}

// The checks of the notice, each with its text.
TEST_P(AvisoPrevioTeste, RecusasEPerguntasDaGravacao) {
  Conexao().Executar(
      "UPDATE SINDCONVENCAO SET DIASAVISOTRAB = 20 WHERE CODIGOSIND = (SELECT CODIGOSIND FROM FUNCCONTRATO" +
      std::string(kOndeBruno) + ")");
  struct Caso {
    const char* nota;
    TnParesCampo campos;
    std::vector<std::string> respostas;
    std::string erro;
    std::vector<std::string> perguntas;
  };
  TnParesCampo parcial20 = AvisoBruno("4"), parcial21 = AvisoBruno("4");
  parcial20.push_back({"DIASAVISOTRAB", "20"});
  parcial21.push_back({"DIASAVISOTRAB", "21"});
  const std::vector<Caso> casos = {
      {"ausência", AvisoBruno("3"), {kNaoAlterarPagamento}, std::string("AVISOPREVIO: ") + kMsgAvisoAusenciaDispensa, {}},
      {"parcial com os dias do sindicato", parcial20, {kNaoAlterarPagamento}, "", {}},
      {"parcial com um dia a mais", parcial21, {kNaoAlterarPagamento, "Não"}, kCancelado,
       {kPerguntaAvisoDiasSindicato}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nota);
    DestruirDMDefinitivo(kClasseFuncAvisoPrevio);
    auto& dm = AbrirAvisos();
    auto& roteiro = Responder(c.respostas);
    EXPECT_EQ(Erro(dm, [&] {
                Digitar(dm, c.campos);
                dm.Cancelar();
              }),
              c.erro);
    std::vector<std::string> perguntas;
    for (const auto& p : roteiro.Perguntas())
      if (p.texto != kNaoAlterarPagamento && p.texto.find("Data de Pagamento Sugerida") == std::string::npos)
        perguntas.push_back(p.texto);
    EXPECT_EQ(perguntas, c.perguntas);
  }
}

// A worked notice of a cause that gives stability, inside a stability
// period of the contract, asks; "Não" gives the save up and nothing is kept.
TEST_P(AvisoPrevioTeste, AvisoTrabalhadoEmEstabilidadePergunta) {
  Conexao().Executar("UPDATE CAUSADEMISSAO SET ESTABILRESC = '1' WHERE CODIGOCAUSA = 2");
  Semear("FUNCESTABIL", {{"CODIGOEMPRESA", TnValor(1)},
                         {"CODIGOFUNCCONTR", TnValor(2)},
                         {"DATAINICIAL", TnValor(Data("01/12/2026"))},
                         {"DATAFINAL", TnValor(Data("31/12/2026"))}});
  auto& dm = AbrirAvisos();
  auto& roteiro = Responder({kNaoAlterarPagamento, "Não"});
  EXPECT_EQ(Erro(dm, [&] {
              Digitar(dm, AvisoBruno("1"));
              dm.Gravar();
            }),
            kCancelado);
  ASSERT_FALSE(roteiro.Perguntas().empty());
  EXPECT_EQ(roteiro.Perguntas().back().texto, kPerguntaAvisoEstabilidade);
  EXPECT_EQ(Linhas(std::string("SELECT COUNT(*) FROM FUNCAVISOPREVIO") + kOndeBruno), "0;");
}

// On the simplified eSocial layout the notice's S-2250 is no longer recorded:
// the module's event is off and its eSocial action refuses with the text.
TEST_P(AvisoPrevioTeste, LeiauteSimplificadoRecusaOS2250) {
  Conexao().Executar("DELETE FROM ESOCIALCFG WHERE CODIGOEMPRESA = 1");
  Conexao().Executar(
      "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, GEROUINICIAIS, BLOQUEIOESOCIAL, TIPOINSC, "
      "INSCRFEDERAL, VERSAOLEIAUTEESOCIAL) VALUES (1, :D, 2, '1', 1, 1, '12.345.678/0001-95', '12')",
      {{"D", TnData::DeAnoMesDia(2020, 1, 1)}});
  SemearAviso(2, 1, "15/12/2026");
  auto& dm = AbrirAvisos();
  ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(), {{"CODIGOFUNCCONTR", "2"}, {"SEQ", "1"}}));
  EXPECT_FALSE(dm.EventoHabilitado(1));
  EXPECT_EQ(Erro([&] { dm.actGerarTransacaoeSocial(); }), kMsgAvisoLeiauteSimplificado);
}

// The payment date is revised when it is not the suggested one; the
// notice is sent once its counting has started.
TEST_P(AvisoPrevioTeste, ValoresDaLinhaDigitada) {
  auto& dm = AbrirAvisos();
  Responder({kNaoAlterarPagamento, kNaoAlterarPagamento});
  dm.nClientDataSet().Append();
  for (const auto& [campo, texto] : AvisoBruno("1", TnData::Hoje().ParaTextoBR().c_str()))
    DigitarCampo(dm, campo, texto);
  const TnClientDataSet& ds = dm.nClientDataSet();
  EXPECT_EQ(ds.FieldByName("DATAPAGTOREVISADO").ComoString(), "0");
  EXPECT_EQ(ds.FieldByName("ENVIOUAVISOPREVIOESOCIAL").ComoString(), "0");  // counted from tomorrow
  DigitarCampo(dm, "INICIOCONTAGEM", "1");
  EXPECT_EQ(ds.FieldByName("ENVIOUAVISOPREVIOESOCIAL").ComoString(), "1");
  DigitarCampo(dm, "DATAPGTORESC", ds.FieldByName("DATAPGTORESC").ComoData().SomarDias(1).ParaTextoBR());
  EXPECT_EQ(ds.FieldByName("DATAPAGTOREVISADO").ComoString(), "1");
  dm.Cancelar();
}

// "Lote: " and the batch beside a member's contract, nothing beside
// another's; the member's notice is the batch's to delete. A cancelled
// notice tells its cancellation.
TEST_P(AvisoPrevioTeste, RotulosDoLoteEDoCancelamento) {
  SemearAviso(2, 1, "15/12/2026");
  SemearAviso(3, 1, "15/12/2026");
  SemearLote(12, 2);
  Semear("FUNCAVISOPREVIOCANC", {{"CODIGOEMPRESA", TnValor(1)},
                                 {"CODIGOFUNCCONTR", TnValor(3)},
                                 {"COMPLEMENTAR", TnValor(1)},
                                 {"SEQ", TnValor(1)},
                                 {"DATAAVPREVIO", TnValor(Data("15/12/2026"))},
                                 {"DATACANC", TnValor(Data("20/12/2026"))}});
  auto& dm = AbrirAvisos();
  struct Caso {
    const char* contrato;
    const char* lote;
    const char* cancelado;
    std::string exclusao;
  };
  for (const Caso& c : {Caso{"2", "Lote: 12 ", "", std::string(kMsgAvisoNoLote) + "12"},
                        Caso{"3", "", "Cancelado: 20/12/2026  ", ""}}) {
    SCOPED_TRACE(c.contrato);
    ASSERT_TRUE(LocalizarPorChave(dm.nClientDataSet(), {{"CODIGOFUNCCONTR", c.contrato}, {"SEQ", "1"}}));
    EXPECT_EQ(TextoStatus(dm, kStatusLoteAviso).texto, c.lote);
    EXPECT_EQ(TextoStatus(dm, kStatusCancelamentoAviso).texto, c.cancelado);
    EXPECT_EQ(Erro(dm, [&] {
      dm.nClientDataSet().Delete();
      dm.Gravar();
    }),
              c.exclusao);
  }
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR FROM FUNCAVISOPREVIO ORDER BY 1"), "2;");
}

TAVIREL_NOS_DOIS_MOTORES(AvisoPrevioTeste);

}  // namespace
}  // namespace nRuvDMFUNCAVISOPREVIO_U_test
}  // namespace corvane
