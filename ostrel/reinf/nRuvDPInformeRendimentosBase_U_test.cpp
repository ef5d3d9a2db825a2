#include "nRuvDPInformeRendimentosBase_U.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace ostrel {
namespace nRuvDPInformeRendimentosBase_U_test {
namespace {

using fw::TnValor;

constexpr const char* kPessoaJuridica = "TnRuvDPInformeRendimentosPessoaJuridica";
constexpr const char* kAutoRetencao = "TnRuvDPInformeRendimentosAutoRetencao";
constexpr const char* kBase = "TnRuvDPInformeRendimentosBase";

// "name|category|caption|rights;" of the actions the class adds.
std::string AcoesInforme(const char* classe, const fw::TnModulos& rodando) {
  fw::TnActionList lista;
  const fw::TnMetaClasse* meta = fw::TnRegistroClasse::Processo().Encontrar(classe);
  if (!meta) return "(não registrada)";
  meta->GerarPrincAction(lista, {}, rodando);
  std::string s;
  for (const fw::TnAction& a : lista)
    s += a.Nome() + "|" + a.Categoria() + "|" + a.Caption() + "|" + (a.ControlaDireito() ? "1" : "0") + ";";
  return s;
}

class InformeRendimentosTelaTeste : public fw::teste::TnTesteModulo {
 protected:
  struct TnResultado {
    std::string erro;
    std::vector<std::pair<std::string, std::string>> grades;  // name, "col|col;" rows
    std::string impresso;                                     // the offered file's content
    int paginas = 0;
  };

  static std::string Linhas(fw::TnClientDataSet& ds, const std::vector<const char*>& campos) {
    std::string s;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      for (std::size_t i = 0; i < campos.size(); ++i) s += (i ? "|" : "") + ds.FieldByName(campos[i]).DisplayText();
      s += ";";
    }
    return s;
  }

  TnResultado Rodar(const char* classe, const std::vector<std::pair<const char*, std::string>>& parametros,
                    int vezes = 1) {
    report::TnSubProcesso p(classe);
    p->SetMsgTreeExibir(false);
    p->DefinirParametro("pDataEmissao", "27/02/2026");
    p->DefinirParametro("pAnoBase", "2025");
    p->DefinirParametro("pCodigoEmpresa", "1");
    for (const auto& [alias, valor] : parametros) p->DefinirParametro(alias, valor);
    TnResultado r;
    const std::uint64_t antes = fw::ArquivosOferecidos(Contexto()).Contagem();
    for (int i = 0; i < vezes && r.erro.empty(); ++i) r.erro = Erro([&] { p->ExecutarProcesso(); });
    auto& tela = dynamic_cast<TnRuvDPInformeRendimentosBase&>(*p);
    for (const std::string& alvo : tela.TargetDataSets()) {
      fw::TnClientDataSet& ds = tela.Tab(alvo);
      const bool valores = ds.FindField("MES") != nullptr;
      r.grades.emplace_back(alvo, valores ? Linhas(ds, {"BENEF_CNPJ", "FONTE_CNPJ", "MES", "DESCRICAO_MES",
                                                        "CODIGO_RETENCAO", "VALOR_RENDIMENTO", "VALOR_RETIDO"})
                                          : Linhas(ds, {"BENEF_NOME", "ANO_BASE", "DATA_EMISSAO",
                                                        "TEXTO_COMPLEMENTAR", "RESP_NOME"}));
    }
    r.paginas = tela.PaginasImpressas();
    for (const fw::TnArquivoOferecido& a : fw::ArquivosOferecidos(Contexto()).OferecidosApos(antes)) {
      fw::TnArquivoOferecido arquivo;
      if (fw::ArquivosOferecidos(Contexto()).Buscar(a.id, arquivo)) r.impresso += arquivo.conteudo;
    }
    return r;
  }

  static std::string Grade(const TnResultado& r, const char* nome) {
    for (const auto& [alvo, linhas] : r.grades)
      if (alvo == nome) return linhas;
    return "(sem grade)";
  }

  // A second establishment of the demo company, its own inscription, with
  // an IRRF amount of May paid to the first beneficiary.
  void SegundoEstabelecimento() {
    Semear("ESTAB", {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOESTAB", TnValor(2)},
                     {"NOMEESTAB", TnValor("Filial Campinas")}, {"INSCRFEDERAL", TnValor("12.345.678/0002-76")}});
    Semear("DIRFESOCIALBENEF",
           {{"CODIGOEMPRESA", TnValor(1)}, {"ANOBASE", TnValor(fw::TnData::DeAnoMesDia(2025, 1, 1))},
            {"CODIGOESTAB", TnValor(2)}, {"CODIGORETENCAO", TnValor(1708)}, {"TIPOINSCRBENEF", TnValor(2)},
            {"INSCRFEDERALBENEF", TnValor("22.333.444/0001-81")}, {"NOMEBENEF", TnValor("Alfa Assessoria Técnica Ltda.")}});
    Semear("DIRFESOCIALRENDTRIBUTRETEN",
           {{"CODIGOEMPRESA", TnValor(1)}, {"ANOBASE", TnValor(fw::TnData::DeAnoMesDia(2025, 1, 1))},
            {"INSCRFEDERAL", TnValor("12.345.678/0002-76")}, {"TIPOINSCRBENEF", TnValor(2)},
            {"INSCRFEDERALBENEF", TnValor("22.333.444/0001-81")}, {"CODIGORETENCAO", TnValor(1708)},
            {"MES", TnValor(5)}, {"VALORRENDIMENTO", TnValor(fw::teste::Dec("5000.00"))},
            {"VALORRETIDO", TnValor(fw::teste::Dec("75.00"))}});
  }

  // A self-withholding entry of the advertising agency (9103).
  void Saida(int chave, int dia, int mes, int imposto, const char* base, const char* irrf) {
    const fw::TnData data = fw::TnData::DeAnoMesDia(2025, mes, dia);
    Semear("LCTOFISSAI", {{"CODIGOEMPRESA", TnValor(1)}, {"CHAVELCTOFISSAI", TnValor(chave)},
                          {"CODIGOESTAB", TnValor(1)}, {"DATALCTOFIS", TnValor(data)}, {"CODIGOPESSOA", TnValor(9103)}});
    Semear("LCTOFISSAIRETIDO", {{"CODIGOEMPRESA", TnValor(1)}, {"CHAVELCTOFISSAI", TnValor(chave)},
                                {"CODIGOESTAB", TnValor(1)}, {"DATALCTOFIS", TnValor(data)},
                                {"CODIGOIMPOSTOIRRF", TnValor(imposto)},
                                {"BASECALCULOIRRF", TnValor(fw::teste::Dec(base))},
                                {"VALORIRRF", TnValor(fw::teste::Dec(irrf))}});
  }
};

// The two screens' actions under DIRF with the payroll or the fiscal module,
// rights not checked; none without either; the base has no action.
TEST_P(InformeRendimentosTelaTeste, AcoesPorModulo) {
  for (const char* classe : {kPessoaJuridica, kAutoRetencao}) {
    const std::string acao =
        std::string("act") + classe + "|02 Funcionários\\115 DIRF|Informe Rendimentos|0;";
    EXPECT_EQ(AcoesInforme(classe, {fw::kModuloFolha}), acao);
    EXPECT_EQ(AcoesInforme(classe, {fw::kModuloFiscal}), acao);
    EXPECT_EQ(AcoesInforme(classe, {}), "");
  }
  EXPECT_EQ(AcoesInforme(kBase, {fw::kModuloFolha, fw::kModuloFiscal}), "");
}

// A base year before 2025 is refused with the route that issues it, on the
// desktop and on the web host; nothing is read.
TEST_P(InformeRendimentosTelaTeste, AnoBaseAte2024) {
  const struct {
    const char* classe;
    bool http;
    const char* msg;
  } casos[] = {
      {kPessoaJuridica, false,
       "Atenção: Para o ano-base até 2024, utilize a rotina: Relatório> Impostos > DIRF e Informe> Informe de "
       "rendimento > Pessoa Juridica."},
      {kPessoaJuridica, true,
       "Atenção: Para o ano-base até 2024, utilize a rotina: Operações > Movimento fiscal > Pessoa Jurídica."},
      {kAutoRetencao, false,
       "Atenção: Para o ano-base até 2024, utilize a rotina: Relatório> Impostos > DIRF e Informe> Informe de "
       "rendimento > Publicidade e Propaganda."},
      {kAutoRetencao, true,
       "Atenção: Para o ano-base até 2024, utilize a rotina: Operações > Movimento fiscal > Publicidade e "
       "Propaganda."},
  };
  for (const auto& c : casos) {
    fw::ModosHost(Contexto()).httpExe = c.http;
    const TnResultado r = Rodar(c.classe, {{"pAnoBase", "2024"}});
    EXPECT_EQ(r.erro, c.msg) << c.classe << " " << c.http;
    EXPECT_EQ(Grade(r, kCdsCabecalhoIRRF), "");
  }
  fw::ModosHost(Contexto()).httpExe = false;
}

// The demo's base year: both beneficiaries in the master list, the one of
// code 1708 (group "1.02") only in the IRRF section, the one of 5952 only
// in the PIS/COFINS/CSLL one; values as stored with the month's name; every
// header with the panel's issue date and text and the accountant; a second
// run shows only its own rows; one printed page per beneficiary.
TEST_P(InformeRendimentosTelaTeste, PessoaJuridicaDaDemonstracao) {
  const TnResultado r = Rodar(kPessoaJuridica, {{"pTextoComplementar", "Valores em reais"}}, 2);
  ASSERT_EQ(r.erro, "");
  const std::string alfa = "Alfa Assessoria Técnica Ltda.|2025|27/02/2026|Valores em reais|Contabilidade Demonstração;";
  const std::string beta = "Beta Serviços de Limpeza Ltda.|2025|27/02/2026|Valores em reais|Contabilidade Demonstração;";
  EXPECT_EQ(Grade(r, kCdsCabecalhoMestre), alfa + beta);
  EXPECT_EQ(Grade(r, kCdsCabecalhoIRRF), alfa);
  EXPECT_EQ(Grade(r, kCdsCabecalhoPISCOFINSCSLL), beta);
  EXPECT_EQ(Grade(r, kCdsValoresIRRF),
            "22.333.444/0001-81|12.345.678/0001-95|3|Março|1708|10.000,00|150,00;"
            "22.333.444/0001-81|12.345.678/0001-95|4|Abril|1708|12.000,00|180,00;");
  EXPECT_EQ(Grade(r, kCdsValoresPISCOFINSCSLL), "33.444.555/0001-81|12.345.678/0001-95|3|Março|5952|8.000,00|372,00;");
  EXPECT_EQ(r.paginas, 2);
  EXPECT_NE(r.impresso.find("Alfa Assessoria Técnica Ltda."), std::string::npos);
  EXPECT_NE(r.impresso.find("Retenção de Contribuições Sobre Pagamentos de PJ a PJ de Direito Privado"),
            std::string::npos);
  EXPECT_NE(r.impresso.find("22.000,00"), std::string::npos);  // the year's IRRF income
  EXPECT_NE(r.impresso.find("Assinatura do Responsável"), std::string::npos);
}

// The signature line unless the panel waives it.
TEST_P(InformeRendimentosTelaTeste, DispensaDeAssinatura) {
  for (const auto& [dispensa, assinatura] : {std::pair{"0", true}, std::pair{"1", false}}) {
    const TnResultado r = Rodar(kPessoaJuridica, {{"pDispensarAss", dispensa}});
    ASSERT_EQ(r.erro, "");
    EXPECT_EQ(r.impresso.find("Assinatura do Responsável") != std::string::npos, assinatura) << dispensa;
  }
}

// With an establishment chosen, its own amounts only (those of its
// inscription); without, every establishment's; a beneficiary chosen
// narrows every section.
TEST_P(InformeRendimentosTelaTeste, FiltrosDeEstabelecimentoEBeneficiario) {
  SegundoEstabelecimento();
  const struct {
    std::vector<std::pair<const char*, std::string>> parametros;
    const char* mestre;
    const char* meses;
  } casos[] = {
      {{}, "Alfa;Beta;", "3;4;5;"},
      {{{"pCodigoEstab", "2"}}, "Alfa;", "5;"},
      {{{"pCodigoEstab", "1"}}, "Alfa;Beta;", "3;4;"},
      {{{"pCodigoPessoa", "9102"}}, "Beta;", ""},
  };
  for (const auto& c : casos) {
    const TnResultado r = Rodar(kPessoaJuridica, c.parametros);
    ASSERT_EQ(r.erro, "");
    std::string mestre, meses;
    const std::string linhasMestre = Grade(r, kCdsCabecalhoMestre);
    for (std::size_t de = 0, ate; (ate = linhasMestre.find(';', de)) != std::string::npos; de = ate + 1)
      mestre += linhasMestre.substr(de, linhasMestre.find(' ', de) - de) + ";";
    const std::string valores = Grade(r, kCdsValoresIRRF);
    for (std::size_t de = 0, ate; (ate = valores.find(';', de)) != std::string::npos; de = ate + 1) {
      const std::string linha = valores.substr(de, ate - de);
      const std::size_t a = linha.find('|', linha.find('|') + 1) + 1;
      meses += linha.substr(a, linha.find('|', a) - a) + ";";
    }
    EXPECT_EQ(mestre, c.mestre);
    EXPECT_EQ(meses, c.meses);
  }
}

// Companies, establishments and beneficiaries take codes, lists and ranges
// only.
TEST_P(InformeRendimentosTelaTeste, ListasSoDeCodigos) {
  for (const char* alias : {"pCodigoEmpresa", "pCodigoEstab", "pCodigoPessoa"}) {
    const TnResultado r = Rodar(kPessoaJuridica, {{alias, "1) OR (1=1"}});
    EXPECT_NE(r.erro, "") << alias;
    EXPECT_EQ(Grade(r, kCdsCabecalhoMestre), "") << alias;
  }
}

// Self-withholding: entries of code 8045 of one month in one row with the
// sums, another code left out, one page for the agency.
TEST_P(InformeRendimentosTelaTeste, AutoRetencaoPorMes) {
  Saida(9201, 20, 11, 8045, "1000.00", "15.00");
  Saida(9202, 5, 3, 8045, "200.00", "3.00");
  Saida(9203, 6, 3, 1708, "900.00", "13.50");
  const TnResultado r = Rodar(kAutoRetencao, {{"pTextoComplementar", "Agência"}}, 2);
  ASSERT_EQ(r.erro, "");
  EXPECT_EQ(Grade(r, kCdsCabecalhoIRRF), "Gama Propaganda Ltda.|2025|27/02/2026|Agência|Contabilidade Demonstração;");
  EXPECT_EQ(Grade(r, kCdsValoresIRRF),
            "44.555.666/0001-81|12.345.678/0001-95|3|Março|8045|200,00|3,00;"
            "44.555.666/0001-81|12.345.678/0001-95|11|Novembro|8045|5.000,00|75,00;");
  EXPECT_EQ(r.paginas, 1);
  EXPECT_NE(r.impresso.find("5.200,00"), std::string::npos);  // the year's total
}

// The base has no statement kind: its run says so and fills nothing.
TEST_P(InformeRendimentosTelaTeste, BaseSemTipo) {
  EXPECT_EQ(Rodar(kBase, {}).erro, kMsgInformeSemTipo);
}

TAVIREL_NOS_DOIS_MOTORES(InformeRendimentosTelaTeste);

}  // namespace
}  // namespace nRuvDPInformeRendimentosBase_U_test
}  // namespace ostrel
