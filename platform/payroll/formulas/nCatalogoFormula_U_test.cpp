#include "nCatalogoFormula_U.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/framework/testsupport/nBancoTeste_U.h"
#include "platform/framework/dictionary/nDDL_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {
namespace nCatalogoFormula_U_test {

using namespace fw;

namespace {

std::vector<std::string> NomesDoGrupo(TnGrupoFormula grupo) {
  std::vector<std::string> nomes;
  for (const TnItemFormula& item : ItensFormula())
    if (item.grupo == grupo) nomes.push_back(item.nome);
  return nomes;
}

TEST(CatalogoFormula, TextoInseridoPorItem) {
  const std::pair<const char*, const char*> casos[] = {
      {"condIF", "condIF(Condição; Valor 1; valor 2)"},  // lower-case "valor 2", as the menu inserts it
      {"condIN", "condIN(Valor 1; Valor 2; Valor 3; ...)"},
      {"EventoTipo", "EventoTipo(CodigoEvento ; Tipo)"},
      {"HorasDiurnasSituacao", "HorasDiurnasSituacao(Código Situação)"},
      {"DiasAfastamentoNoAno", "DiasAfastamentoNoAno(Código Situação)"},
      {"CargaHoraMensal", "vCargaHoraMensal"},
      {"DiasFolga", "vDiaFolga"},
      {"DiasCompensado", "vDiaCompensado"},
      {"HorasDSRFeriadoTotal", "vHorasDSRFeriadoTotal"},
      {"X1", "X1"},  // a custom field, or any name outside the menu
  };
  for (auto [nome, esperado] : casos) EXPECT_EQ(TextoInserir(nome), esperado) << nome;
}

TEST(CatalogoFormula, LegendasEDicasExatas) {
  const TnItemFormula* folga = EncontrarItemFormula("DiasFolga");
  ASSERT_NE(folga, nullptr);
  EXPECT_EQ(folga->legenda, "Dias Folgas  dentro da escala do funcionário");  // two blanks
  EXPECT_EQ(folga->dica, folga->legenda);

  const std::tuple<const char*, const char*, const char*> casos[] = {
      {"condIF",
       "condIF(Condição; Valor 1; Valor 2): Se a condição verdadeira retorna Valor 1, do contrário, Valor 2",
       "condIF: Se a condição for verdadeira retorna Valor 1 caso contrário Valor 2"},
      {"EventoReferencia", "EventoReferencia (Referência do Evento em minutos)", "Referência do Evento"},
      {"HorasNoturnasSituacao", "HorasNoturnasSituacao (Horas Noturnas por Situação)", "Horas Noturnas por Situação"},
      {"DiasAuxDoenca", "DiasAuxDoenca (Dias Auxilo Doença no Ano)", "Dias Auxilo Doença no Ano"},
      {"HorasTotal", "HorasTotal (Horas Diurnas + Noturnas)", "Horas Diurnas + Noturnas"},
      {"HorasSuspensaoNoturnas", "HorasSuspensaoNoturnas (Horas Suspensão Noturnas)", "Horas Suspensão Noturnas"},
      {"HorasDSRFeriadoTotal", "HorasDSRFeriadoTotal (Horas DSR Feriados Diurnas + Noturnas)",
       "Horas DSR Feriados Diurnas + Noturnas"},
      {"Avos13ServMilitar", "Avos13ServMilitar (Avos de 13º Serviço Militar)", "Avos de 13º Aviso Serviço Militar"},
      {"IdadeEmAnoColaborador",
       "IdadeEmAnoColaborador (Idade em ano do colaborador em comparação ao último dia do Cálculo)",
       "Idade em ano do colaborador em comparação ao último dia do Cálculo"},
  };
  for (auto [nome, legenda, dica] : casos) {
    const TnItemFormula* item = EncontrarItemFormula(nome);
    ASSERT_NE(item, nullptr) << nome;
    EXPECT_EQ(item->legenda, legenda);
    EXPECT_EQ(item->dica, dica);
  }
}

TEST(CatalogoFormula, GruposEItensNaOrdemDoMenu) {
  std::vector<std::string> legendas;
  for (const TnDescricaoGrupo& g : GruposFormula()) legendas.emplace_back(g.legenda);
  EXPECT_EQ(legendas, (std::vector<std::string>{"Condições", "Eventos", "Cargas Horárias", "Dias", "Horas",
                                                "Avos de 13º", "Colaborador", "Personalizados"}));
  EXPECT_EQ(GruposFormula()[6].dica, "Idade");

  EXPECT_EQ(NomesDoGrupo(TnGrupoFormula::Eventos),
            (std::vector<std::string>{"EventoTipo", "EventoBase", "EventoReferencia", "EventoValor"}));
  const std::vector<std::string> dias = NomesDoGrupo(TnGrupoFormula::Dias);
  ASSERT_EQ(dias.size(), 17u);
  EXPECT_EQ(std::vector<std::string>(dias.end() - 4, dias.end()),
            (std::vector<std::string>{"DiasLicMatProrrog", "DiasAfastamentoNoAno", "DiasCompensado", "DiasFolga"}));
  const std::vector<std::string> horas = NomesDoGrupo(TnGrupoFormula::Horas);
  ASSERT_EQ(horas.size(), 26u);
  EXPECT_EQ(std::vector<std::string>(horas.begin(), horas.begin() + 6),
            (std::vector<std::string>{"HorasDiurnasSituacao", "HorasNoturnasSituacao", "HorasDiurnas",
                                      "HorasNoturnas", "HorasTotal", "HorasFaltasDiurnas"}));
  EXPECT_EQ(horas.back(), "HorasUteisTotal");
  EXPECT_EQ(NomesDoGrupo(TnGrupoFormula::Avos13).size(), 9u);
  EXPECT_TRUE(NomesDoGrupo(TnGrupoFormula::Personalizados).empty());  // they come from the table

  // Names are keys: none repeats.
  std::vector<std::string> todos;
  for (const TnItemFormula& item : ItensFormula()) todos.push_back(item.nome);
  std::sort(todos.begin(), todos.end());
  EXPECT_EQ(std::adjacent_find(todos.begin(), todos.end()), todos.end());
}

TEST(CatalogoFormula, TiposDaFormulaVemDoDicionario) {
  const std::vector<TnTipoFormula> tipos = TiposFormula();
  ASSERT_EQ(tipos.size(), 15u);
  EXPECT_EQ(tipos.front().exibicao, "01-Valor do Evento");
  EXPECT_EQ(tipos.front().valor, "01");
  EXPECT_EQ(tipos.front().numero, kFormulaValor);
  EXPECT_EQ(tipos[8].exibicao, "84-Acrescentrar a Base e a Referência do Evento");
  EXPECT_EQ(tipos.back().numero, kFormulaAcrescentarValor);

  EXPECT_EQ(LerTipoFormula("16"), 16);
  EXPECT_EQ(LerTipoFormula(" 01 "), 1);
  EXPECT_EQ(LerTipoFormula(""), std::nullopt);
  EXPECT_EQ(LerTipoFormula("1a"), std::nullopt);
  EXPECT_EQ(LerTipoFormula("-1"), std::nullopt);
  EXPECT_EQ(TextoTipoFormula(1), "01");
  EXPECT_EQ(TextoTipoFormula(90), "90");
}

TEST(CatalogoFormula, AlvosDosTiposAcrescentar) {
  const std::pair<int, TnAlvosAcrescimo> casos[] = {
      {84, {false, true, true}}, {85, {true, false, true}}, {86, {true, true, false}}, {87, {true, true, true}},
      {88, {false, false, true}}, {89, {false, true, false}}, {90, {true, false, false}}, {1, {}}, {51, {}},
  };
  for (auto [tipo, alvos] : casos) EXPECT_EQ(AlvosAcrescimo(tipo), alvos) << tipo;
}

class CatalogoFormulaBanco : public fw::teste::TnTesteBanco {};

TEST_P(CatalogoFormulaBanco, PersonalizadosDaTabela) {
  ExecutarSQLDireto(Conexao(), SQLCriarTabela(TnDicionario::Instancia()->PegarTabela("EVENTOFORMULACAMPO"), GetParam()));
  Conexao().CommitAll();
  ExecutarSQLDireto(Conexao(), "INSERT INTO EventoFormulaCampo (Nome, Descricao) VALUES ('X1', 'Campo Um')");
  const std::vector<TnItemFormula> itens = CarregarItensPersonalizados(Conexao());
  ASSERT_EQ(itens.size(), 1u);
  EXPECT_EQ(itens[0].nome, "X1");
  EXPECT_EQ(itens[0].textoInserir, "X1");
  EXPECT_EQ(itens[0].legenda, "X1 (Campo Um)");
  EXPECT_EQ(itens[0].dica, "Campo Um");
  EXPECT_EQ(itens[0].grupo, TnGrupoFormula::Personalizados);
}

INSTANTIATE_TEST_SUITE_P(Motores, CatalogoFormulaBanco, ::testing::Values(fw::teste::kFirebird), fw::teste::NomeDoMotor);

}  // namespace
}  // namespace nCatalogoFormula_U_test
}  // namespace payroll
