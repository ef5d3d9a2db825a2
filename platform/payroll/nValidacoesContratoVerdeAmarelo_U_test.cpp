#include "nValidacoesContratoVerdeAmarelo_U.h"

#include <gtest/gtest.h>

#include <optional>

namespace fw {
namespace {

TnData D(int dia, int mes, int ano) { return TnData::DeAnoMesDia(ano, mes, dia); }

TnValidacoesContratoVerdeAmarelo Checador(TnData admissao, int dias = 0, int prorrogacao = 0) {
  TnValidacoesContratoVerdeAmarelo v;
  v.SetCategoriaEsocial(107);
  v.SetDataAdmissao(admissao);
  v.SetDiaContrExp(dias);
  v.SetDiaProrrogContrExp(prorrogacao);
  return v;
}

TEST(ValidacoesContratoVerdeAmarelo, SoAsCategorias107E108) {
  TnValidacoesContratoVerdeAmarelo v;
  for (const auto& [categoria, eh] : {std::pair{107, true}, {108, true}, {101, false}, {0, false}}) {
    v.SetCategoriaEsocial(categoria);
    EXPECT_EQ(v.EhCategoriaContratoVerdeAmarelo(), eh) << categoria;
  }
}

TEST(ValidacoesContratoVerdeAmarelo, AdmissaoDentroDoPeriodoDaModalidade) {
  for (const auto& [admissao, valida] : {std::pair{D(31, 12, 2019), false}, {D(1, 1, 2020), true},
                                         {D(31, 12, 2022), true}, {D(1, 1, 2023), false}})
    EXPECT_EQ(Checador(admissao).ValidarCategoriaEPeriodoContratoVerdeAmarelo(), valida) << admissao.ParaTextoBR();
}

TEST(ValidacoesContratoVerdeAmarelo, IdadeDeDezoitoAVinteENoveAnosNaAdmissao) {
  struct Caso {
    std::optional<TnData> nascimento;
    bool recusa;
  };
  // Admission on 10/06/2021.
  for (const Caso& c : {Caso{D(11, 6, 2003), true},   // 17, eighteen the next day
                        Caso{D(10, 6, 2003), false},  // eighteen that day
                        Caso{D(11, 6, 1991), false},  // 29, thirty the next day
                        Caso{D(10, 6, 1991), true},   // thirty that day
                        Caso{D(29, 2, 2000), false},
                        Caso{std::nullopt, false}}) {
    auto v = Checador(D(10, 6, 2021));
    v.SetDataNascimento(c.nascimento);
    EXPECT_EQ(v.ValidarCategoriaPeriodoIdadeContratoVerdeAmarelo(), c.recusa)
        << (c.nascimento ? c.nascimento->ParaTextoBR() : "sem data");
  }
}

TEST(ValidacoesContratoVerdeAmarelo, PrazoDeAteVinteEQuatroMesesInformado) {
  struct Caso {
    TnData admissao;
    int dias, prorrogacao;
    bool longo, informado;
  };
  // From 01/03/2021 the longest term ends on 28/02/2023: 730 days.
  for (const Caso& c : {Caso{D(1, 3, 2021), 365, 365, false, true}, Caso{D(1, 3, 2021), 365, 366, true, true},
                        Caso{D(1, 1, 2020), 366, 365, false, true},  // 2020 is a leap year: 731 days
                        Caso{D(1, 1, 2020), 366, 366, true, true},   Caso{D(1, 3, 2021), 90, 0, false, true},
                        Caso{D(1, 3, 2021), 0, 0, false, false}}) {
    const auto v = Checador(c.admissao, c.dias, c.prorrogacao);
    EXPECT_EQ(v.ValidarPrazoContratoVerdeAmarelo(), c.longo) << c.admissao.ParaTextoBR() << " " << c.dias << "+" << c.prorrogacao;
    EXPECT_EQ(v.InformouPrazoContratoVerdeAmarelo(), c.informado) << c.dias << "+" << c.prorrogacao;
  }
}

TEST(ValidacoesContratoVerdeAmarelo, RecontratacaoSoDepoisDe180Dias) {
  struct Caso {
    std::optional<TnData> demissao;
    bool recusa;
  };
  // Admission on 01/07/2021; 180 days before is 02/01/2021.
  for (const Caso& c : {Caso{D(2, 1, 2021), true}, Caso{D(1, 1, 2021), false}, Caso{D(31, 12, 2020), false},
                        Caso{std::nullopt, false}}) {
    auto v = Checador(D(1, 7, 2021));
    v.SetDataDemissaoContratoAnterior(c.demissao);
    EXPECT_EQ(v.PossuiContratoEncerradoMenor180Dias(), c.recusa) << (c.demissao ? c.demissao->ParaTextoBR() : "-");
  }
}

}  // namespace
}  // namespace fw
