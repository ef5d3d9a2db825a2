#include "nEnumeracoes_U.h"

#include <gtest/gtest.h>

namespace corvane {
namespace nEnumeracoes_U_test {

using namespace fw;

namespace {

TEST(Enumeracoes, NaoSimEOrigemDado) {
  EXPECT_EQ(TnNaoSimEnum::EnumToValue(TnNaoSim::nsNao), 0);
  EXPECT_EQ(TnNaoSimEnum::EnumToValue(TnNaoSim::nsSim), 1);
  EXPECT_EQ(TnNaoSimEnum::ValueToEnum("1", 0), TnNaoSim::nsSim);
  EXPECT_EQ(TnNaoSimEnum::GetName(TnNaoSim::nsNao), "Não");
  EXPECT_EQ(TnNaoSimEnum::ValueToEnum(2), TnNaoSimEnum::kInvalido);
  struct Caso {
    TnOrigemDado membro;
    std::int32_t valor;
    const char* nome;
  };
  for (const Caso& c : {Caso{TnOrigemDado::odCalculado, 1, "Calculado"}, Caso{TnOrigemDado::odDigitado, 2, "Digitado"},
                        Caso{TnOrigemDado::odImportado, 3, "Importado"}}) {
    EXPECT_EQ(TnOrigemDadoEnum::EnumToValue(c.membro), c.valor);
    EXPECT_EQ(TnOrigemDadoEnum::ValueToEnum(c.valor), c.membro);
    EXPECT_EQ(TnOrigemDadoEnum::GetName(c.membro), c.nome);
  }
}

TEST(Enumeracoes, TipoContratoPeloNumeroDoTipo) {
  struct Caso {
    const char* tipoContr;
    int ordinal;
    const char* nome;
  };
  for (const Caso& c : {Caso{"01", 0, "Prazo Determinado"}, Caso{"02", 1, "Prazo Indeterminado"},
                        Caso{"03", 2, "Tempo Parcial"}, Caso{"04", 3, "Diretor"}, Caso{"05", 4, "Estagiário"},
                        Caso{"06", 5, "Doméstico"}, Caso{"07", 6, "Trabalhador Rural"},
                        Caso{"08", 7, "Diretor Aposentado"}, Caso{"09", 8, "Cooperativado"},
                        Caso{"10", 9, "Menor Aprendiz"}, Caso{"11", 10, "Autônomo"},
                        Caso{"12", 11, "MEI - Contribuinte Individual"}, Caso{"99", 12, "Côngrua"},
                        Caso{"1", 0, "Prazo Determinado"}}) {
    SCOPED_TRACE(c.tipoContr);
    TnTipoContrato tipo = TnTipoContratoEnum::ValueToEnum(c.tipoContr, -2);
    EXPECT_EQ(static_cast<int>(tipo), c.ordinal);
    EXPECT_EQ(TnTipoContratoEnum::GetName(tipo), c.nome);
  }
  EXPECT_EQ(TnTipoContratoEnum::ValueToEnum("13", 0), TnTipoContratoEnum::kInvalido);
  // The kinds with a vacation entitlement.
  const TnTipoContratoEnum::Lista comFerias{
      TnTipoContrato::tcPrazoDeterminado, TnTipoContrato::tcPrazoIndeterminado, TnTipoContrato::tcTempoParcial,
      TnTipoContrato::tcEstagiario,       TnTipoContrato::tcDomestico,          TnTipoContrato::tcTrabalhadorRural,
      TnTipoContrato::tcMenorAprendiz};
  EXPECT_EQ(TnTipoContratoEnum::Implode(comFerias, TIVALUE, ","), "1, 2, 3, 5, 6, 7, 10");
  EXPECT_FALSE(TnTipoContratoEnum::EstaNoArray(TnTipoContratoEnum::ValueToEnum(4), comFerias));
}

TEST(Enumeracoes, TabelaToStrDaCadaHistorico) {
  const char* tabelas[] = {"FUNCCARGO",      "FUNCLEGAIS",   "FUNCLOCAL",
                           "FUNCESCALA",     "FUNCSALARIO",  "DEPENDENTE",
                           "FUNCSINDICATO",  "FUNCSEGURO",   "FUNCSEGUROPROP",
                           "FUNCESCALAVALETRANSP", "FUNCCTPS", "FUNCESCALAVALEREFEICAO",
                           "FUNCESTABIL",    "FUNCQUALIF",   "FUNCADICIONAL",
                           "FUNCLOCALCTB",   "FUNCCONTRINTERMITENTE", "FUNCPIX"};
  ASSERT_EQ(TTabelaEnum::Quantidade(), std::size(tabelas));
  for (std::size_t i = 0; i < std::size(tabelas); ++i)
    EXPECT_EQ(TabelaToStr(static_cast<TTabela>(i)), tabelas[i]) << i;
  EXPECT_EQ(TTabelaEnum::EnumToValue(TTabela::ttFUNCPIX), 17);
}

TEST(Enumeracoes, CategoriaeSocialPorOrdinal) {
  struct Caso {
    int ordinal;
    std::int32_t categoria;
  };
  for (const Caso& c : {Caso{0, 0}, Caso{1, 101}, Caso{3, 103}, Caso{4, 104}, Caso{9, 111}, Caso{12, 301},
                        Caso{18, 307}, Caso{23, 312}, Caso{27, 501}, Caso{42, 901}, Caso{43, 902},
                        Caso{47, 906}}) {
    SCOPED_TRACE(c.ordinal);
    auto membro = static_cast<TnCategoriaeSocial>(c.ordinal);
    EXPECT_EQ(TnCategoriaeSocialEnum::EnumToValue(membro), c.categoria);
    EXPECT_EQ(TnCategoriaeSocialEnum::ValueToEnum(c.categoria), membro);
  }
  EXPECT_EQ(TnCategoriaeSocialEnum::Quantidade(), 48u);
  EXPECT_EQ(TnCategoriaeSocialEnum::GetName(TnCategoriaeSocial::ce902), "Médico residente");
  EXPECT_EQ(TnCategoriaeSocialEnum::GetName(TnCategoriaeSocial::ce103), "Empregado - Aprendiz");
  EXPECT_EQ(TnCategoriaeSocialEnum::ValueToEnum(999), TnCategoriaeSocialEnum::kInvalido);
}

TEST(Enumeracoes, TipoSituacaoNaOrdemDosCodigos) {
  const std::int32_t codigos[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                  20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 37, 40, 43, 45, 46, 47, 48, 99};
  for (std::size_t i = 0; i < std::size(codigos); ++i)
    EXPECT_EQ(TnTipoSituacaoEnum::EnumToValue(static_cast<TnTipoSituacao>(i)), codigos[i]) << i;
  EXPECT_EQ(TnTipoSituacaoEnum::Quantidade(), std::size(codigos) + 2);  // two members after "99"
  EXPECT_EQ(TnTipoSituacaoEnum::ValueToEnum("07", -2), TnTipoSituacao::ts07);
  EXPECT_EQ(TnTipoSituacaoEnum::GetName(TnTipoSituacao::ts07), "Rescisão");
  EXPECT_EQ(TnTipoSituacaoEnum::GetName(TnTipoSituacao::ts99), "Faltas");
  EXPECT_EQ(TnTipoSituacaoEnum::GetName(TnTipoSituacao::ts40),
            "Mulher Vítima de Violência - Lei 11.340/2006 - art. 9º §2o, II - Lei Maria da Penha");
  // A code that is not a type gives no member.
  EXPECT_EQ(TnTipoSituacaoEnum::ValueToEnum(29), TnTipoSituacaoEnum::kInvalido);
}

TEST(Enumeracoes, MotivoDesligamentoOrdinalEhCodigoMenosUm) {
  for (std::int32_t codigo : {1, 19, 30, 34, 38, 47}) {
    auto membro = TnMotivoDesligamentoeSocialEnum::ValueToEnum(codigo);
    EXPECT_EQ(static_cast<int>(membro), codigo - 1);
    EXPECT_EQ(TnMotivoDesligamentoeSocialEnum::EnumToValue(membro), codigo);
  }
  EXPECT_EQ(TnMotivoDesligamentoeSocialEnum::ValueToEnum(0), TnMotivoDesligamentoeSocialEnum::kInvalido);
  EXPECT_EQ(TnMotivoDesligamentoeSocialEnum::GetName(TnMotivoDesligamentoeSocial::md34), "md34");
}

}  // namespace
}  // namespace nEnumeracoes_U_test
}  // namespace corvane
