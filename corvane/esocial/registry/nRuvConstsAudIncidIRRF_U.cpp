#include "nRuvConstsAudIncidIRRF_U.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

bool ComecaCom(const TnRuvAudIncidIRRFParams& p, std::initializer_list<std::string_view> prefixos) {
  return std::any_of(prefixos.begin(), prefixos.end(),
                     [&](std::string_view x) { return std::string_view(p.CodigoEstrut()).starts_with(x); });
}

bool Sugerir(TnRuvAudIncidIRRFParams& p, int codigo) {
  p.CodigoIncidSug(codigo);
  return true;
}

// One IRRF switch of the pay item (1 Soma, -1 Diminui, 0 Ignora); no row or
// no value reads as 0.
int ChaveIRRF(const TnRuvAudIncidIRRFParams& p, std::string_view coluna) {
  const TnValor v = PegarValorCampo("EVENTO", coluna, "CODIGOEVENTO = :CODIGOEVENTO",
                                    {{"CODIGOEVENTO", static_cast<std::int64_t>(p.CodigoEvento())}});
  return v.EhNulo() ? 0 : static_cast<int>(v.ComoInt64());
}

bool SomaOuDiminui(const TnRuvAudIncidIRRFParams& p, std::string_view coluna) {
  const int v = ChaveIRRF(p, coluna);
  return v == 1 || v == -1;
}

bool TemAntecipacaoFerias(const TnRuvAudIncidIRRFParams& p) {
  return PegarTemRegistro("EVENTOANTECIPFERIAS", "CODIGOEVENTO", "CODIGOEVENTO = :CODIGOEVENTO",
                          {{"CODIGOEVENTO", static_cast<std::int64_t>(p.CodigoEvento())}});
}

using TnPorEstrutura = std::vector<std::pair<std::vector<std::string_view>, int>>;

// The code of the first group holding the whole structure code.
bool PorEstrutura(TnRuvAudIncidIRRFParams& p, const TnPorEstrutura& grupos) {
  for (const auto& [codigos, sugestao] : grupos)
    if (std::find(codigos.begin(), codigos.end(), p.CodigoEstrut()) != codigos.end()) return Sugerir(p, sugestao);
  return false;
}

const TnPorEstrutura& AntecipacoesFerias() {
  static const TnPorEstrutura grupos = {
      {{"03.07.01.01", "03.07.01.02", "03.07.02.02"}, 13},
      {{"03.07.01.03", "03.08.04", "03.08.05"}, 9},
      {{"03.07.02.01"}, 75},
      {{"03.08.01"}, 43},
      {{"03.08.02"}, 33},
      {{"03.08.03"}, 53},
  };
  return grupos;
}

const TnPorEstrutura& ImpostosPensoes() {
  static const TnPorEstrutura grupos = {
      {{"97.02.02", "97.02.10", "98.01.01", "98.01.02", "98.01.03", "98.01.04", "98.01.05", "98.01.06", "98.01.08",
        "98.01.09", "98.01.10", "98.01.11", "98.01.12", "98.01.13", "98.01.14", "98.01.15", "98.01.16", "98.01.17",
        "98.01.18", "98.01.19", "98.02.03", "98.02.10", "98.02.11", "98.03.02"},
       9},
      {{"97.02.01", "97.02.08"}, 51},
      {{"97.02.03", "97.02.04", "97.02.07"}, 52},
      {{"97.02.05", "97.02.09"}, 53},
      {{"98.02.01", "98.02.05", "98.02.07"}, 41},
      {{"98.02.04", "98.02.08"}, 42},
      {{"98.03.04", "98.03.05"}, 33},
      {{"97.02.06"}, 54},
      {{"98.01.07"}, 74},
      {{"98.03.01"}, 31},
      {{"98.03.03"}, 32},
      {{"98.03.08"}, 34},
  };
  return grupos;
}

bool IncidenciaEventoFerias(TnRuvAudIncidIRRFParams& p) {
  if (!ComecaCom(p, {"03.01", "03.02"})) return false;
  if (p.CodigoEstrut() == "03.01.51.02" || p.CodigoEstrut() == "03.02.51.02") return false;
  return TemAntecipacaoFerias(p) && Sugerir(p, 9);
}

bool IncidenciasEventosNaoEnviar(TnRuvAudIncidIRRFParams& p) {
  const bool interno = !p.GerareSocial() || !p.GravarEvento();
  return (interno || ComecaCom(p, {"01.01.16"})) && Sugerir(p, 9);
}

bool IncidenciasDiversas(TnRuvAudIncidIRRFParams& p) {
  static constexpr int kDiversas[] = {46, 47, 48, 61, 62, 63, 64, 66, 67, 72, 73, 700};
  const int atual = p.CodigoIncidAtual();
  return std::find(std::begin(kDiversas), std::end(kDiversas), atual) != std::end(kDiversas) && Sugerir(p, atual);
}

bool IncidenciaIndenizacoesRescisao(TnRuvAudIncidIRRFParams& p) {
  if (!ComecaCom(p, {"05.02", "05.08", "05.20", "05.11", "05.17", "05.18", "05.19"})) return false;
  for (std::string_view coluna : {"IRRFMENSAL", "IRRF13", "IRRFFERIAS"})
    if (ChaveIRRF(p, coluna) != 0) return false;
  return Sugerir(p, 74);
}

}  // namespace

std::vector<TValidacaoRegra> TnRuvValidacaoRegras::CarregarRegrasValidacao() {
  return {
      {"IncidenciaEventoFerias", IncidenciaEventoFerias,
       "Eventos de férias e Abono, devem estar com incidência de IR eSocial \"9 - Verba transitada pela folha de "
       "pagamento de natureza diversa de rendimento ou retenção/isenção/dedução de IR\" pois são considerado os "
       "eventos de Anteipação de férias para compor base de IR no eSocial.",
       ""},
      {"IncidenciaEventosAntecipFerias", [](TnRuvAudIncidIRRFParams& p) { return PorEstrutura(p, AntecipacoesFerias()); },
       "Eventos de Antecipação de férias são os totalizadores dos eventos de férias presentes no recibo e "
       "relacionado com os eventos de antecipação. Esses levam a base e retenção de IR para o eSocial pelo "
       "‘pagamento das férias’.",
       ""},
      {"IncidenciaEventosImpostosPensoes", [](TnRuvAudIncidIRRFParams& p) { return PorEstrutura(p, ImpostosPensoes()); },
       "Eventos de impostos e Pensão possuem incidências definidas por lei e não devem ter incidências divergentes.",
       ""},
      {"IncidenciaEventos13Adiantamento",
       [](TnRuvAudIncidIRRFParams& p) { return ComecaCom(p, {"04.01"}) && Sugerir(p, 9); },
       "Eventos de 13º adiantamento não possuem incidência de IR, devido o período não apurar o imposto, e ser "
       "apenas calculado no 13º integral.",
       ""},
      {"IncidenciasEventosNaoEnviar", IncidenciasEventosNaoEnviar,
       "Eventos internos e que não são enviados ao eSocial não devem possuir incidência de IR eSocial.", ""},
      {"IncidenciasDiversas", IncidenciasDiversas,
       "Eventos de natureza diversa, são considerados a incidência atual.", ""},
      {"IncidenciaIndenizacoesRescisao", IncidenciaIndenizacoesRescisao,
       "Eventos de indenização pagos em rescisão devem estar com incidencia 74.", ""},
      {"Incidencia13Indenizado",
       [](TnRuvAudIncidIRRFParams& p) {
         return ComecaCom(p, {"05.13"}) && ChaveIRRF(p, "IRRF13") == 0 && Sugerir(p, 74);
       },
       "Eventos de 13º indenizado sem incidencia Tavirel devem estar com incidencia 74.", ""},
      {"IncidenciaTavirelSomaDiminuiMensal",
       [](TnRuvAudIncidIRRFParams& p) { return SomaOuDiminui(p, "IRRFMENSAL") && Sugerir(p, 11); },
       "Eventos configurados como soma ou diminuiu para IR mensal do Tavirel, precisam estar com incidência 11 do "
       "eSocial.",
       ""},
      {"IncidenciaTavirelSomaDiminui13",
       [](TnRuvAudIncidIRRFParams& p) { return SomaOuDiminui(p, "IRRF13") && Sugerir(p, 12); },
       "Eventos configurados como soma ou diminuiu para IR 13º do Tavirel, precisam estar com incidência 12 do "
       "eSocial.",
       ""},
      {"IncidenciaTavirelSomaDiminuiFerias",
       [](TnRuvAudIncidIRRFParams& p) { return SomaOuDiminui(p, "IRRFFERIAS") && Sugerir(p, 13); },
       "Eventos configurados como soma ou diminuiu para IR Férias do Tavirel, precisam estar com incidência 13 do "
       "eSocial, exceto eventos do recibo de férias e Abono.",
       ""},
      {"IncidenciaTavirelSomaDiminuiPLR",
       [](TnRuvAudIncidIRRFParams& p) { return SomaOuDiminui(p, "IRRFLUCRO") && Sugerir(p, 14); },
       "Eventos configurados como soma ou diminuiu para IR Lucros do Tavirel, precisam estar com incidência 14 do "
       "eSocial.",
       ""},
      {"ProventosSemIncidencia",
       [](TnRuvAudIncidIRRFParams& p) { return (p.TipoEvento() == 1 || p.TipoEvento() == 2) && Sugerir(p, 79); },
       "Evento sem incidência na Folha, devem ser enviados com incidência 79 de outras isenções.", ""},
      {"RegraFinal",
       [](TnRuvAudIncidIRRFParams& p) {
         const int t = p.TipoEvento();
         return (t == 3 || t == 5 || t == 6) && Sugerir(p, 9);
       },
       "Evento sem incidência no Tavirel, não deve possuir incidência no eSocial.", ""},
  };
}

const TValidacaoRegra* AplicarRegrasIRRF(const std::vector<TValidacaoRegra>& regras, TnRuvAudIncidIRRFParams& p) {
  for (const TValidacaoRegra& r : regras)
    if (r.Condicao(p)) return &r;
  return nullptr;
}

}  // namespace corvane
