#include "nValidacoesContratoVerdeAmarelo_U.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace payroll {
namespace nValidacoesContratoVerdeAmarelo_U_test {

using namespace fw;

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

// The new contract: company 1, admitted on 01/07/2021.
TnOutroContratoCPF Outro(int empresa, int categoria, TnData admissao, std::optional<TnData> demissao = std::nullopt,
                         int diasExperiencia = 0, bool transferido = false) {
  return {.empresa = empresa, .contrato = 9, .categoria = categoria, .admissao = admissao, .demissao = demissao,
          .diasExperiencia = diasExperiencia, .transferido = transferido};
}

TnValidacoesContratoVerdeAmarelo ComOutros(std::vector<TnOutroContratoCPF> outros) {
  auto v = Checador(D(1, 7, 2021), 90);
  v.SetEmpresa(1);
  v.SetOutrosContratos(std::move(outros));
  return v;
}

TEST(ValidacoesContratoVerdeAmarelo, PrimeiroEmpregoSoComAsExcecoes) {
  struct Caso {
    const char* nome;
    std::vector<TnOutroContratoCPF> outros;
    bool primeiro;
  };
  const Caso casos[] = {
      {"sem outros", {}, true},
      {"aprendiz", {Outro(1, 103, D(1, 1, 2019), D(31, 12, 2019))}, true},
      {"intermitente", {Outro(2, 111, D(1, 1, 2019), D(31, 12, 2019))}, true},
      {"outro Verde e Amarelo", {Outro(1, 108, D(1, 1, 2020), D(31, 12, 2020))}, true},
      {"experiência encerrada no prazo", {Outro(2, 101, D(1, 1, 2019), D(30, 3, 2019), 90)}, true},
      {"experiência encerrada fora do prazo", {Outro(2, 101, D(1, 1, 2019), D(31, 3, 2019), 89)}, false},
      {"emprego comum", {Outro(2, 101, D(1, 1, 2019), D(31, 12, 2019))}, false},
      {"transferido: perguntado à parte", {Outro(2, 101, D(1, 1, 2019), D(31, 12, 2019), 0, true)}, true},
      {"não empregado: perguntado à parte", {Outro(2, 701, D(1, 1, 2019))}, true},
  };
  for (const Caso& c : casos) EXPECT_EQ(ComOutros(c.outros).GetCTVAPrimeiroEmprego(), c.primeiro) << c.nome;
}

TEST(ValidacoesContratoVerdeAmarelo, ContratoAindaAtivoDoCPF) {
  struct Caso {
    const char* nome;
    TnOutroContratoCPF outro;
    bool mesmaEmpresa, experienciaOutra, ativo;
    int empresa;
  };
  const Caso casos[] = {
      // Admitted 01/06/2021 with 45 days: in experience until 15/07/2021.
      {"experiência aqui", Outro(1, 101, D(1, 6, 2021), std::nullopt, 45), true, false, true, 1},
      {"experiência em outra", Outro(2, 101, D(1, 6, 2021), std::nullopt, 45), false, true, true, 2},
      {"experiência vencida", Outro(2, 101, D(1, 5, 2021), std::nullopt, 45), false, false, true, 2},
      {"encerra no dia da admissão", Outro(2, 101, D(1, 1, 2021), D(1, 7, 2021)), false, false, true, 2},
      {"encerrado antes", Outro(2, 101, D(1, 1, 2021), D(30, 6, 2021)), false, false, false, 0},
  };
  for (const Caso& c : casos) {
    auto v = ComOutros({c.outro});
    EXPECT_EQ(v.PossuiAdmisaoMesmaEmpresaSemRescisao(), c.mesmaEmpresa) << c.nome;
    EXPECT_EQ(v.ExisteCPFAtivoOutrosContratoEmExperiencia(1), c.experienciaOutra) << c.nome;
    EXPECT_EQ(v.ExisteCPFAtivoOutrosContrato(), c.ativo) << c.nome;
    EXPECT_EQ(v.EmpresaEncontrada(), c.empresa) << c.nome;
  }
  auto v = ComOutros({Outro(2, 101, D(1, 6, 2021), std::nullopt, 45)});
  ASSERT_TRUE(v.ExisteCPFAtivoOutrosContratoEmExperiencia(1));
  EXPECT_EQ(v.MensagemContratoAtivo(true), std::string(kMsgVerdeAmareloAtivoEmExperiencia) + "2" + kMsgVerdeAmareloFimAtivo);
}

TEST(ValidacoesContratoVerdeAmarelo, CategoriasDeNaoEmpregadosEDeTransferidos) {
  const auto v = ComOutros({Outro(1, 901, D(1, 1, 2019), D(1, 6, 2019)), Outro(2, 701, D(1, 1, 2018)),
                            Outro(3, 901, D(1, 1, 2017), D(1, 6, 2017)), Outro(1, 101, D(1, 1, 2016), D(1, 6, 2016), 0, true),
                            Outro(2, 102, D(1, 1, 2015), D(1, 6, 2015), 0, true)});
  EXPECT_EQ(v.PossuiCPFEmNaoEmpregados(), "701, 901");
  EXPECT_EQ(v.ExisteCPFPrimeiroEmpregoComContratoMigrado(), "101, 102");
  EXPECT_EQ(ComOutros({Outro(1, 101, D(1, 1, 2016), D(1, 6, 2016))}).PossuiCPFEmNaoEmpregados(), "");
  EXPECT_EQ(ComOutros({}).ExisteCPFPrimeiroEmpregoComContratoMigrado(), "");
}

}  // namespace
}  // namespace nValidacoesContratoVerdeAmarelo_U_test
}  // namespace payroll
