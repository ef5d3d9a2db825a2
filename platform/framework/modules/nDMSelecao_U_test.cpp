#include "nDMSelecao_U.h"

#include <gtest/gtest.h>

#include "nContextoHost_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "nRegistroClasse_U.h"

namespace fw {
namespace nDMSelecao_U_test {
namespace {

TnData D(int a, int m, int d) { return TnData::DeAnoMesDia(a, m, d); }

TEST(ParamsSelecao, NomesSemCaixaValoresConvertidosAoTipo) {
  TnParamsSelecao p;
  p.Adicionar("CodigoEmpresa", TnTipoCampo::SmallInt, "3");
  p.Adicionar("Compet_MAIORIGUAL", TnTipoCampo::Date, "01/03/2025");
  p.Adicionar("CODIGOFUNCCONTR", TnTipoCampo::String);
  EXPECT_EQ(p.IndexOf("codigoempresa"), 0);
  EXPECT_EQ(p.IndexOf("Ausente"), -1);
  EXPECT_EQ(p.ParamByName("CODIGOEMPRESA").valor, TnValor(std::int16_t{3}));
  EXPECT_EQ(p[1].valor, TnValor(D(2025, 3, 1)));
  EXPECT_EQ(p[1].Texto(), "01/03/2025");
  EXPECT_TRUE(p[2].Vazio());
  EXPECT_EQ(p[2].Texto(), "");

  p.DefinirValor(p[1], "  ");  // blank is empty, not the zero date
  EXPECT_TRUE(p[1].valor.EhNulo());
  try {
    p.DefinirValor(p[0], "abc");
    FAIL() << "texto que não é número";
  } catch (const EConvertError& e) {
    EXPECT_NE(std::string(e.what()).find("CodigoEmpresa"), std::string::npos) << e.what();
  }
  EXPECT_THROW(p.ParamByName("Ausente"), std::out_of_range);
  p.Remover("ausente");
  p.Remover("compet_maiorigual");
  EXPECT_EQ(p.Count(), 2);
}

TEST(VarHtmlToVar, ValoresComoOClienteWebEnvia) {
  struct Caso {
    TnValor entrada;
    TnTipoCampo tipo;
    TnValor esperado;
  };
  const TnDataHora marco(D(2025, 3, 1));
  const Caso casos[] = {
      {"12", TnTipoCampo::Integer, TnValor(std::int32_t{12})},
      {"01/03/2025", TnTipoCampo::TimeStamp, marco},
      {"2025-03-01", TnTipoCampo::TimeStamp, marco},
      {"03/2025", TnTipoCampo::TimeStamp, marco},  // competence: the month's first day
      {"2025-03-01T10:30:00", TnTipoCampo::TimeStamp, TnDataHora::DeComponentes(2025, 3, 1, 10, 30)},
      {"", TnTipoCampo::Integer, TnValor()},
      {" ", TnTipoCampo::TimeStamp, TnValor()},
      {TnValor(), TnTipoCampo::TimeStamp, TnValor()},
  };
  for (const auto& c : casos) EXPECT_EQ(VarHtmlToVar(c.entrada, c.tipo), c.esperado) << c.entrada.ComoString();
  EXPECT_THROW(VarHtmlToVar("abc", TnTipoCampo::Integer), EConvertError);
  EXPECT_THROW(VarHtmlToVar("31/02/2025", TnTipoCampo::TimeStamp), EConvertError);
  EXPECT_THROW(VarHtmlToVar("13/2025", TnTipoCampo::TimeStamp), EConvertError);
}

TEST(ObjetoParametros, MembrosPorNomeSemCaixaAusenteENulo) {
  TnObjetoParametros o{{"CODIGOEMPRESA", "1"}, {"COMPET_MAIORIGUAL", TnValor()}};
  EXPECT_EQ(o.Pegar("codigoempresa"), TnValor("1"));
  EXPECT_TRUE(o.EhNulo("COMPET_MAIORIGUAL"));
  EXPECT_TRUE(o.EhNulo("AUSENTE"));
  o.Setar("compet_maiorigual", " ");
  EXPECT_TRUE(o.EhNulo("COMPET_MAIORIGUAL"));
  o.Setar("Compet_MAIORIGUAL", "01/03/2025");
  EXPECT_FALSE(o.EhNulo("COMPET_MAIORIGUAL"));
  EXPECT_EQ(o.Membros().size(), 2u);
}

// A selection that records its confirmations.
class TstSelecao : public TnDMSelecao {
 public:
  void DataModuleCreate() override {
    TnDMSelecao::DataModuleCreate();
    ++criacoes;
    Params().Adicionar("CodigoEmpresa", TnTipoCampo::SmallInt, 1);
    Params().Adicionar("Compet_MAIORIGUAL", TnTipoCampo::Date);
  }
  void DepoisConfirmacao(TnDialogoSelecao* dialogo) override {
    TnDMSelecao::DepoisConfirmacao(dialogo);
    confirmadaComDialogo = dialogo != nullptr;
    ++confirmacoes;
  }
  int criacoes = 0;
  int confirmacoes = 0;
  bool confirmadaComDialogo = false;
};

class DialogoSelecao : public ::testing::Test {
 protected:
  DialogoSelecao() : escopo_(contexto_) {
    selecao_.DefinirIdentidade({.classe = "TstSelecao", .contexto = &contexto_});
    selecao_.AfterConstruction();
  }
  // The presenter plays the person: the steps, then the close.
  void Apresentar(std::function<void(TnDMSelecao&, TnDialogoSelecao&)> pessoa) {
    DefinirApresentadorSelecao(contexto_, std::move(pessoa));
  }
  TnContextoHost contexto_;
  TnEscopoContexto escopo_;
  TstSelecao selecao_;
};

TEST_F(DialogoSelecao, ConfirmadoGuardaOsValoresEChamaDepoisConfirmacao) {
  Apresentar([](TnDMSelecao& s, TnDialogoSelecao& d) {
    ASSERT_EQ(d.Count(), 2);
    EXPECT_EQ(d.Controle(0).texto, "1");
    EXPECT_TRUE(d.Controle(1).obrigatorio);
    s.AlterarControle(d, "CodigoEmpresa", "2");
    s.AlterarControle(d, "Compet_MAIORIGUAL", "01/04/2025");
    EXPECT_TRUE(s.FecharDialogo(d, TnResultadoModal::Ok));
  });
  EXPECT_TRUE(selecao_.ShowSelecionar({"compet_maiorigual"}));
  EXPECT_EQ(selecao_.confirmacoes, 1);
  EXPECT_TRUE(selecao_.confirmadaComDialogo);
  TnValor v;
  ASSERT_TRUE(selecao_.PegarValor("CODIGOEMPRESA", v));
  EXPECT_EQ(v, TnValor(std::int16_t{2}));
  EXPECT_EQ(selecao_.Params()[1].valor, TnValor(D(2025, 4, 1)));
}

TEST_F(DialogoSelecao, CanceladoDevolveOsValoresDeAntes) {
  Apresentar([](TnDMSelecao& s, TnDialogoSelecao& d) {
    s.AlterarControle(d, "CodigoEmpresa", "9");
    EXPECT_TRUE(s.FecharDialogo(d, TnResultadoModal::Cancel));
  });
  EXPECT_FALSE(selecao_.ShowSelecionar({}));
  EXPECT_EQ(selecao_.confirmacoes, 0);
  EXPECT_EQ(selecao_.Params()[0].valor, TnValor(std::int16_t{1}));
}

TEST_F(DialogoSelecao, ObrigatorioVazioMantemODialogoAberto) {
  int recusas = 0;
  Apresentar([&](TnDMSelecao& s, TnDialogoSelecao& d) {
    try {
      s.FecharDialogo(d, TnResultadoModal::Ok);
    } catch (const EnField& e) {
      ++recusas;
      EXPECT_EQ(e.NomeCampo(), "Compet_MAIORIGUAL");
      EXPECT_TRUE(d.Aberto);
      EXPECT_EQ(d.ModalResult, TnResultadoModal::Nenhum);
      EXPECT_TRUE(d.Controle(1).focado);
    }
    s.AlterarControle(d, "Compet_MAIORIGUAL", "01/03/2025");
    EXPECT_TRUE(s.FecharDialogo(d, TnResultadoModal::Ok));
  });
  EXPECT_TRUE(selecao_.ShowSelecionar({"Compet_MAIORIGUAL"}));
  EXPECT_EQ(recusas, 1);
}

TEST_F(DialogoSelecao, SemApresentadorNadaMuda) {
  EXPECT_FALSE(selecao_.ShowSelecionar({}));
  EXPECT_EQ(selecao_.confirmacoes, 0);
}

TEST_F(DialogoSelecao, LimparSetarValorETextoDoPeriodo) {
  selecao_.DefinirTextoPeriodo("001 - 01 - 01/03/2025 - 31/03/2025");
  selecao_.CarregarDataPeridoAtivo("01/03/2025");
  selecao_.SetarValor("Complementar", "S");  // not there: added with the value's type
  ASSERT_NE(selecao_.Params().FindParam("COMPLEMENTAR"), nullptr);
  EXPECT_EQ(selecao_.SelecaoTextoExibir(), "001 - 01 - 01/03/2025 - 31/03/2025");
  selecao_.LimparSelecao();
  for (int i = 0; i < selecao_.Params().Count(); ++i) EXPECT_TRUE(selecao_.Params()[i].Vazio());
  EXPECT_EQ(selecao_.TextoPeriodo(), "");
  EXPECT_EQ(selecao_.DataPeriodoAtivo(), "");
}

const TnMetaClasseDe<TstSelecao> kMetaSelecao("TstSelecao");
const TnMetaClasse kMetaSoNome("TstSoNome");

struct TstNaoSelecao : TnDM {};
const TnMetaClasseDe<TstNaoSelecao> kMetaNaoSelecao("TstNaoSelecao");

class ClasseSelecao : public ::testing::Test {
 protected:
  ~ClasseSelecao() override { DefinirClasseSelecao(nullptr); }
};

TEST_F(ClasseSelecao, UmaInstanciaPorContextoCriadaPelaClasseDoFramework) {
  TnContextoHost a, b;
  EXPECT_EQ(SelecaoAtiva(a), nullptr);  // no library made one the framework's
  DefinirClasseSelecao(&kMetaSelecao);
  TnDMSelecao* sa = SelecaoAtiva(a);
  ASSERT_NE(sa, nullptr);
  EXPECT_EQ(SelecaoAtiva(a), sa);
  EXPECT_EQ(SelecaoAtivaSeExiste(a), sa);
  EXPECT_EQ(SelecaoAtivaSeExiste(b), nullptr);
  EXPECT_NE(SelecaoAtiva(b), sa);
  EXPECT_EQ(sa->NomeClasse(), "TstSelecao");
  EXPECT_EQ(&sa->Contexto(), &a);
  EXPECT_EQ(dynamic_cast<TstSelecao&>(*sa).criacoes, 1);
  EXPECT_EQ(sa->Params().Count(), 2);
}

TEST_F(ClasseSelecao, ClasseQueNaoESelecaoERecusada) {
  TnContextoHost c;
  DefinirClasseSelecao(&kMetaNaoSelecao);
  EXPECT_THROW(SelecaoAtiva(c), ERegistroClasse);
  DefinirClasseSelecao(&kMetaSoNome);
  EXPECT_THROW(SelecaoAtiva(c), ERegistroClasse);
  EXPECT_EQ(SelecaoAtivaSeExiste(c), nullptr);
}

}  // namespace
}  // namespace nDMSelecao_U_test
}  // namespace fw
