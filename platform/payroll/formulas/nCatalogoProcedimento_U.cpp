#include "nCatalogoProcedimento_U.h"

#include <array>

namespace payroll {

namespace {

constexpr std::array<std::uint32_t, 256> TabelaCrc32() {
  std::array<std::uint32_t, 256> tabela{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    tabela[i] = c;
  }
  return tabela;
}

constexpr std::array<std::uint32_t, 256> kTabelaCrc32 = TabelaCrc32();

struct TnDefinicaoRegra {
  bool doProcedimento;
  const char* regra;
  const char* doc;
  const char* decl;
};

constexpr TnDefinicaoRegra kRegras[] = {
    {true, "ResultadoValor", "Valor calculado do evento.", ""},
    {true, "ResultadoReferencia", "Referência calculada do evento.", ""},
    {true, "ResultadoBase", "Base de cálculo do evento.", ""},
    {true, "BsCalcVlr", "Base de Cálculo em Valor (Evento - Bases, Tipo Evento = 01 Valor do Evento)", ""},
    {true, "BsCalcVlrHora", "Base de Cálculo em Valor Horas (Evento - Bases, Tipo Evento = 16 Valor Hora do Evento)",
     ""},
    {true, "EstruturaEvento", "Estrutura do cadastro de eventos", ""},
    {false, "TruncarValor", "Trunca o valor na quantidade de casas decimais desejadas.", "(Valor, CasasDecimais)"},
    {false, "DataSemHora", "Retorna a data de uma data e hora. Ex.: 01/01/2008 18:05:10 -> 01/01/2008.",
     "(Data/Hora)"},
    {false, "UltimoDiaSemana", "Retorna o último dia da semana da data passada por parâmetro.", "(Data)"},
    {false, "Dia", "Retorna o dia da data passada por parâmetro.", "(Data)"},
    {false, "Mes", "Retorna o mês da data passada por parâmetro.", "(Data)"},
    {false, "Ano", "Retorna o ano da data passada por parâmetro.", "(Data)"},
};

constexpr TnPalavraProcedimento kPalavras[] = {
    {"ResultadoValor", "variável \\column{}\\style{+B}ResultadoValor\\style{-B}: Double"},
    {"ResultadoBase", "variável \\column{}\\style{+B}ResultadoBase\\style{-B}: Double"},
    {"ResultadoReferencia", "variável \\column{}\\style{+B}ResultadoReferencia\\style{-B}: Double"},
    {"BsCalcVlr", "função \\column{}\\style{+B}BsCalcVlr\\style{-B}: Double"},
    {"BsCalcVlrHora", "função \\column{}\\style{+B}BsCalcVlrHora\\style{-B}: Double"},
    {"EstruturaEvento", "função \\column{}\\style{+B}EstruturaEvento\\style{-B}: String"},
    {"UltimoDiaSemana", "função \\column{}\\style{+B}UltimoDiaSemana\\style{-B}(_AData: TDateTime): TDateTime"},
    {"Dia", "função \\column{}\\style{+B}Dia\\style{-B}(_AData: TDateTime): Integer"},
    {"Mes", "função \\column{}\\style{+B}Mes\\style{-B}(_AData: TDateTime): Integer"},
    {"Ano", "função \\column{}\\style{+B}Ano\\style{-B}(_AData: TDateTime): Integer"},
};

}  // namespace

std::uint32_t Crc32(std::string_view texto) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (const char ch : texto) c = kTabelaCrc32[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

const std::vector<TnRegraProcedimento>& RegrasProcedimento() {
  static const std::vector<TnRegraProcedimento> regras = [] {
    const std::uint32_t grupo = Crc32(kGrupoProcedimento);
    std::vector<TnRegraProcedimento> lista;
    for (const TnDefinicaoRegra& r : kRegras)
      lista.push_back({r.doProcedimento ? grupo : 0u, Crc32(r.regra), r.regra, r.doc, r.decl});
    return lista;
  }();
  return regras;
}

std::span<const TnPalavraProcedimento> PalavrasProcedimento() { return kPalavras; }

}  // namespace payroll
