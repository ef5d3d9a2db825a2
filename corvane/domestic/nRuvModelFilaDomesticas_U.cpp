/*
 * Turns staged payroll rows into the JSON document for the queue. From reads the cursor once,
 * finds or adds the worker of each row by name, builds a pay entry from the row and lets
 * AddLancamento file it under earnings or deductions. ToJson then only reads that tree. A row
 * without a usable rubric throws out of From, so no partial payroll is returned.
 */
#include "nRuvModelFilaDomesticas_U.h"

#include <cstdint>

#include <nlohmann/json.hpp>

namespace corvane {

using namespace fw;
using json = nlohmann::ordered_json;

namespace {

constexpr int kCasasValorFila = 4;

std::string NomeLancamentoOuVazio(const TnField* f) { return f && !f->EhNulo() ? f->ComoString() : std::string(); }

// The value in reais with the decimals it needs: 1500, 1234.5, 0.01.
json ValorJsonFila(const TnDecimal& valor) {
  // The units are the value times ten to its scale. At scale 4, 1500 is 15000000 units, the
  // remainder by 10000 is 0 and the integer 1500 is written; 1234.5 leaves 5000 and goes out as a
  // double. Without the integer branch the library would print 1500.0.
  const TnDecimal v = valor.Arredondar(kCasasValorFila);
  const __int128 unidades = v.Unidades();
  __int128 escala = 1;
  for (int i = 0; i < v.Escala(); ++i) escala *= 10;
  if (unidades % escala == 0) return static_cast<std::int64_t>(unidades / escala);
  return v.ParaDouble();
}

json LancamentosJsonFila(const std::vector<TLancamentoDomesticas>& lista) {
  // Starting from an array makes an empty list print as [] instead of null. The kind is not
  // written, as the list's own key tells it.
  json itens = json::array();
  for (const TLancamentoDomesticas& l : lista)
    itens.push_back(json{{"valor", ValorJsonFila(l.fValor)}, {"codigoRubrica", l.fCodigoRubrica}});
  return itens;
}

}  // namespace

std::string MsgRubricaDomesticaAusente(int ACodigoEvento, const std::string& ANome) {
  return "O evento " + std::to_string(ACodigoEvento) + " do empregado " + ANome +
         " não possui rubrica eSocial Doméstico relacionada.";
}

TLancamentoDomesticas::TLancamentoDomesticas(const TMapCursorDadosFuncionariosDomesticas& AMap) {
  const TnField* rubrica = AMap.CODIGOEVENTOESOCIALDOMESTMEI;
  // Checked before the kind is read, so a row whose kind would later be dropped is refused too.
  if (!rubrica || rubrica->EhNulo() || rubrica->ComoInteger() <= 0)
    throw EnRubricaDomesticaAusente(MsgRubricaDomesticaAusente(
        AMap.CODIGOEVENTO && !AMap.CODIGOEVENTO->EhNulo() ? AMap.CODIGOEVENTO->ComoInteger() : 0,
        NomeLancamentoOuVazio(AMap.NOMEFUNC)));
  fCodigoRubrica = "eSocial" + std::to_string(rubrica->ComoInteger());
  fValor = AMap.VALOREVENTO->EhNulo() ? TnDecimal() : AMap.VALOREVENTO->ComoDecimal().Arredondar(kCasasValorFila);
  // A null or any kind but 1 and 3, say 2, becomes 0, which AddLancamento discards.
  const int tipo = AMap.TIPOEVENTO->EhNulo() ? 0 : AMap.TIPOEVENTO->ComoInteger();
  fTipo = tipo == 1 || tipo == 3 ? tipo : 0;
}

TTrabalhadorDomesticas::TTrabalhadorDomesticas(const TMapCursorDadosFuncionariosDomesticas& AMap)
    : fNome(NomeLancamentoOuVazio(AMap.NOMEFUNC)),
      fDataPagamento(AMap.DATAPGTOFOLHA->EhNulo() ? std::string()
                                                  : AMap.DATAPGTOFOLHA->ComoDataHora().Data().ParaTextoISO()) {}

TLancamentoDomesticas* TTrabalhadorDomesticas::ContainsLancamento(std::vector<TLancamentoDomesticas>& ALista,
                                                                  const TLancamentoDomesticas& ALancamento) {
  for (TLancamentoDomesticas& l : ALista)
    if (l.fCodigoRubrica == ALancamento.fCodigoRubrica && l.fTipo == ALancamento.fTipo) return &l;
  return nullptr;
}

void TTrabalhadorDomesticas::AddLancamento(const TLancamentoDomesticas& ALancamento) {
  std::vector<TLancamentoDomesticas>* lista = ALancamento.fTipo == 1   ? &fVencimentos
                                              : ALancamento.fTipo == 3 ? &fDescontos
                                                                       : nullptr;
  if (!lista) return;
  if (TLancamentoDomesticas* existente = ContainsLancamento(*lista, ALancamento)) {
    // Two items of 100.00 and 50.25 with the same rubric and kind become one entry of 150.25.
    existente->fValor = existente->fValor + ALancamento.fValor;
    return;
  }
  lista->push_back(ALancamento);
}

std::unique_ptr<TDadosTrabalhadorDomesticas> TDadosTrabalhadorDomesticas::From(
    TnCursorMap<TMapCursorDadosFuncionariosDomesticas>& ACursor) {
  auto dados = std::make_unique<TDadosTrabalhadorDomesticas>();
  for (TMapCursorDadosFuncionariosDomesticas& linha : ACursor) {
    const std::string nome = NomeLancamentoOuVazio(linha.NOMEFUNC);
    // Looked up afresh for each row, because emplace_back may move the vector's elements and leave
    // an older pointer dangling. The payment date comes from the worker's first row.
    TTrabalhadorDomesticas* trabalhador = nullptr;
    for (TTrabalhadorDomesticas& t : dados->fTrabalhadores)
      if (t.fNome == nome) trabalhador = &t;
    if (!trabalhador) trabalhador = &dados->fTrabalhadores.emplace_back(linha);
    trabalhador->AddLancamento(TLancamentoDomesticas(linha));
  }
  return dados;
}

std::string TDadosTrabalhadorDomesticas::ToJson() const {
  json trabalhadores = json::array();
  for (const TTrabalhadorDomesticas& t : fTrabalhadores)
    trabalhadores.push_back(json{{"nome", t.fNome},
                                 {"dataPagamento", t.fDataPagamento},
                                 {"vencimentos", LancamentosJsonFila(t.fVencimentos)},
                                 {"descontos", LancamentosJsonFila(t.fDescontos)}});
  // The doubled braces make an object with one key; a single pair would make a two-element array.
  return json{{"trabalhadores", trabalhadores}}.dump();
}

}  // namespace corvane
