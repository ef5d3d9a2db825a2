#include "nDurnRRDebitoFederal_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "corvane/debts/clearing/nLimpezaDebitoTeste_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/debts/nControleImposto_U.h"

namespace corvane::teste {
namespace nDurnRRDebitoFederal_U_test {

using namespace fw;
using namespace report;
using namespace payroll;
using namespace fw::teste;

namespace {

using namespace debitofederal;
using ::testing::HasSubstr;

TEST(DARFTexto, OsDezCamposDoModeloEOTotal) {
  TnCamposDARF c;
  c.nomeTelefone = "PADARIA MODELO LTDA / (11) 33334444";
  c.periodoApuracao = TnData::DeAnoMesDia(2025, 3, 31);
  c.cpfCnpj = "11.222.333/0001-81";
  c.codigoReceita = "8301";
  c.dataVencimento = TnData::DeAnoMesDia(2025, 4, 25);
  c.valorPrincipal = Dec("68.97");
  c.valorMulta = Dec("13.79");
  c.valorJurosEncargos = Dec("2.50");
  EXPECT_EQ(TextoDARF(c, 1),
            "MINISTÉRIO DA FAZENDA\nSECRETARIA DA RECEITA FEDERAL DO BRASIL\n"
            "Documento de Arrecadação de Receitas Federais\nDARF\n"
            "01 NOME / TELEFONE: PADARIA MODELO LTDA / (11) 33334444\n"
            "02 PERÍODO DE APURAÇÃO: 31/03/2025\n"
            "03 NÚMERO DO CPF OU CNPJ: 11.222.333/0001-81\n"
            "04 CÓDIGO DA RECEITA: 8301\n"
            "05 NÚMERO DE REFERÊNCIA: \n"
            "06 DATA DE VENCIMENTO: 25/04/2025\n"
            "07 VALOR DO PRINCIPAL: 68,97\n"
            "08 VALOR DA MULTA: 13,79\n"
            "09 VALOR DOS JUROS E / OU ENCARGOS DL - 1.025/69: 2,50\n"
            "10 VALOR TOTAL: 85,26\n");
  // A pre-printed form carries the names: the values alone, in the form's order.
  EXPECT_EQ(TextoDARF(c, 2),
            "PADARIA MODELO LTDA / (11) 33334444\n31/03/2025\n11.222.333/0001-81\n8301\n\n25/04/2025\n"
            "68,97\n13,79\n2,50\n85,26\n");
}

// Company 1's PIS of 03/2025: a payroll base of 6.896,85 at 1% is 68,97.
class DurnRRDebitoFederalTeste : public TnTesteLimpeza {
 protected:
  void SetUp() override {
    TnTesteLimpeza::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"DEBITOFEDERAL"});
    Imposto(8301, 2, TnControleImpostoConst::GrupoPIS);
    Imposto(2100, 51, TnControleImpostoConst::GrupoGPS);
    ExecutarSQLDireto(Conexao(),
                      "UPDATE ESTAB SET NOMEESTAB = 'PADARIA MODELO LTDA', DDDFONE = 11, NUMEROFONE = 33334444, "
                      "TIPOINSCR = 2, INSCRFEDERAL = '11222333000181' WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
    Debito(501, 8301, 2, "68.97", {});
    Debito(502, 8301, 2, "4.10", {{"CHAVEACUM", std::string("1|501")}});  // paid in 501
    Debito(503, 2100, 51, "900.00", {});                                 // another tax group
    Debito(504, 8301, 2, "12.00", {});                                   // not a key of the run
  }
  void Debito(int chave, int imposto, int variacao, const char* valor, std::map<std::string, TnValor> mais) {
    std::map<std::string, TnValor> d = {{"CODIGOEMPRESA", 1},
                                        {"CHAVEDEBITOFED", chave},
                                        {"CODIGOESTAB", 1},
                                        {"CODIGOIMPOSTO", imposto},
                                        {"VARIACAOIMPOSTO", variacao},
                                        {"DATALCTOCTR", Data("01/03/2025")},
                                        {"DATAFINAL", Data("31/03/2025")},
                                        {"DATAVENCIMENTO", Data("25/04/2025")},
                                        {"BASECALCULO", Dec("6896.85")},
                                        {"VALORDEBITO", Dec(valor)},
                                        {"SITUACAODEBITO", 1},
                                        {"FORMADEBITO", 0},
                                        {"CHAVEORIGEM", std::string("RUV-PIS")}};
    for (auto& [k, v] : mais) d[k] = v;
    Semear("DEBITOFEDERAL", d);
  }
  TnParametrosRelatorio Parametros(const char* modelo, const char* chaves) {
    return {{kDataInicial, "01/03/2025"}, {kDataFinal, "31/03/2025"}, {kTipoData, "1"},
            {kImposto, "1.06"},           {kModelo, modelo},          {kCalculaMultaJuros, "0"},
            {kDataBase, "20/04/2025"},    {kCodigoEmpresa, "1"},      {kChaveDebitoFed, chaves}};
  }
};

TEST_P(DurnRRDebitoFederalTeste, UmDARFPorDebitoDoGrupoComOsCamposDoCaso) {
  const std::uint64_t antes = ArquivosOferecidos(Contexto()).Contagem();
  ASSERT_TRUE(ExecutarRelatorioPorNome(kRelatorio, Parametros("1", "501-503"), &arvore_));
  const std::vector<TnArquivoOferecido> docs = ArquivosOferecidos(Contexto()).OferecidosApos(antes);
  ASSERT_EQ(docs.size(), 1u) << arvore_.EmTexto();
  EXPECT_EQ(docs[0].nome, "DARF_1_501.txt");
  TnArquivoOferecido darf;
  ASSERT_TRUE(ArquivosOferecidos(Contexto()).Buscar(docs[0].id, darf));
  for (const char* campo : {"01 NOME / TELEFONE: PADARIA MODELO LTDA / (11) 33334444\n",
                            "02 PERÍODO DE APURAÇÃO: 31/03/2025\n", "03 NÚMERO DO CPF OU CNPJ: 11.222.333/0001-81\n",
                            "04 CÓDIGO DA RECEITA: 8301\n", "05 NÚMERO DE REFERÊNCIA: \n",
                            "06 DATA DE VENCIMENTO: 25/04/2025\n", "07 VALOR DO PRINCIPAL: 68,97\n",
                            "08 VALOR DA MULTA: 0,00\n", "09 VALOR DOS JUROS E / OU ENCARGOS DL - 1.025/69: 0,00\n",
                            "10 VALOR TOTAL: 68,97\n"})
    EXPECT_THAT(darf.conteudo, HasSubstr(campo));
}

TEST_P(DurnRRDebitoFederalTeste, NadaSelecionadoOuDataInvalida) {
  const std::uint64_t antes = ArquivosOferecidos(Contexto()).Contagem();
  // Launched outside the dates: nothing to print, and the run says so.
  TnParametrosRelatorio p = Parametros("2", "501");
  p[0].second = "01/04/2025";
  p[1].second = "30/04/2025";
  EXPECT_TRUE(ExecutarRelatorioPorNome(kRelatorio, p, &arvore_));
  EXPECT_TRUE(ArquivosOferecidos(Contexto()).OferecidosApos(antes).empty());
  EXPECT_THAT(arvore_.EmTexto(), HasSubstr(kMsgRelatorioVazio));
  p[0].second = "31/02/2025";
  EXPECT_THROW(ExecutarRelatorioPorNome(kRelatorio, p, &arvore_), EnParam);
}

TAVIREL_NOS_DOIS_MOTORES(DurnRRDebitoFederalTeste);

}  // namespace
}  // namespace nDurnRRDebitoFederal_U_test
}  // namespace corvane::teste
