#include "nOrdenarEventos_U.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <utility>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nLog_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "nCalculoContrato_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/formulas/nFormulaFolha_U.h"
#include "platform/payroll/formulas/nScriptProcedimento_U.h"

namespace payroll {

using namespace fw;

namespace {

// ---- The order itself ----

struct TnGrafo {
  const std::vector<TnNoOrdem>& nos;
  std::map<int, std::size_t> indice;     // code -> node
  std::vector<std::vector<std::size_t>> dependencias;  // what each node reads
};

TnGrafo MontarGrafo(const std::vector<TnNoOrdem>& nos) {
  TnGrafo g{nos, {}, std::vector<std::vector<std::size_t>>(nos.size())};
  for (std::size_t i = 0; i < nos.size(); ++i) g.indice.emplace(nos[i].codigo, i);
  for (std::size_t i = 0; i < nos.size(); ++i)
    for (int referido : nos[i].referidos) {
      auto it = g.indice.find(referido);
      if (it != g.indice.end() && it->second != i) g.dependencias[i].push_back(it->second);
    }
  return g;
}

std::string NomeEvento(const TnNoOrdem& no) { return std::to_string(no.codigo) + " - " + no.descricao; }

// Some node still waits: every waiting node reads another waiting one, so
// walking from the lowest code along the lowest waiting reference must meet
// a node again. The cycle is told from its lowest code.
[[noreturn]] void RelatarCiclo(const TnGrafo& g, const std::vector<bool>& colocado) {
  auto menorPendente = [&](const std::vector<std::size_t>& candidatos) {
    std::optional<std::size_t> melhor;
    for (std::size_t c : candidatos)
      if (!colocado[c] && (!melhor || g.nos[c].codigo < g.nos[*melhor].codigo)) melhor = c;
    return melhor;
  };
  std::vector<std::size_t> todos(g.nos.size());
  for (std::size_t i = 0; i < todos.size(); ++i) todos[i] = i;
  std::vector<std::size_t> caminho{*menorPendente(todos)};
  std::map<std::size_t, std::size_t> posicao{{caminho.front(), 0}};
  for (;;) {
    const std::size_t proximo = *menorPendente(g.dependencias[caminho.back()]);
    if (auto it = posicao.find(proximo); it != posicao.end()) {
      std::vector<std::size_t> ciclo(caminho.begin() + static_cast<std::ptrdiff_t>(it->second), caminho.end());
      auto menor = std::min_element(ciclo.begin(), ciclo.end(),
                                    [&](std::size_t a, std::size_t b) { return g.nos[a].codigo < g.nos[b].codigo; });
      std::rotate(ciclo.begin(), menor, ciclo.end());
      std::string texto = "Referência circular entre os eventos: ";
      for (std::size_t c : ciclo) texto += NomeEvento(g.nos[c]) + ", ";
      throw EnOrdenarEventos(texto + NomeEvento(g.nos[ciclo.front()]));
    }
    posicao.emplace(proximo, caminho.size());
    caminho.push_back(proximo);
  }
}

// ---- Reading the catalogue ----

bool Incide(const TnClientDataSet& ds, std::initializer_list<const char*> campos) {
  for (const char* c : campos)
    if (!ds.FieldByName(c).EhNulo() && ds.FieldByName(c).ComoInteger() != 0) return true;
  return false;
}

bool IncideNoImposto(const TnNoOrdem& e, TnImpostoProcedimento imposto) {
  switch (imposto) {
    case TnImpostoProcedimento::INSS: return e.incideINSS;
    case TnImpostoProcedimento::IRRF: return e.incideIRRF;
    case TnImpostoProcedimento::FGTS: return e.incideFGTS;
    case TnImpostoProcedimento::SalarioFamilia: return e.incideSalFamilia;
    case TnImpostoProcedimento::Nenhum: break;
  }
  return false;
}

// Earnings: Provento, Vantagem, Outros Proventos (TIPOEVENTO 1, 2, 5).
bool EhProvento(const TnNoOrdem& e) { return e.tipo == 1 || e.tipo == 2 || e.tipo == 5; }

class TnExtratorPadrao : public ITnExtratorReferencias {
 public:
  std::set<int> DaFormula(std::string_view texto) override { return TnFormula::Compilar(texto).EventosReferidos(); }
  std::set<int> DoProcedimento(int codigoProced, std::string_view texto) override {
    return TnScriptProcedimento::Compilar(codigoProced, texto).EventosReferidos();
  }
};

}  // namespace

std::vector<int> OrdenarDependencias(const std::vector<TnNoOrdem>& nos) {
  const TnGrafo g = MontarGrafo(nos);
  std::vector<std::size_t> pendentes(nos.size());
  std::vector<std::vector<std::size_t>> dependentes(nos.size());
  for (std::size_t i = 0; i < nos.size(); ++i) {
    pendentes[i] = g.dependencias[i].size();
    for (std::size_t d : g.dependencias[i]) dependentes[d].push_back(i);
  }
  // Ready nodes by (totaliser, code): the lower code first, totalisers last.
  std::set<std::pair<bool, int>> prontos;
  for (std::size_t i = 0; i < nos.size(); ++i)
    if (pendentes[i] == 0) prontos.emplace(EhEventoTotalizador(nos[i].codigo), nos[i].codigo);
  std::vector<int> ordem;
  std::vector<bool> colocado(nos.size(), false);
  while (!prontos.empty()) {
    const std::size_t i = g.indice.at(prontos.begin()->second);
    prontos.erase(prontos.begin());
    ordem.push_back(nos[i].codigo);
    colocado[i] = true;
    for (std::size_t d : dependentes[i])
      if (--pendentes[d] == 0) prontos.emplace(EhEventoTotalizador(nos[d].codigo), nos[d].codigo);
  }
  if (ordem.size() < nos.size()) RelatarCiclo(g, colocado);
  return ordem;
}

void AdicionarDependenciasImposto(std::vector<TnNoOrdem>& nos) {
  for (TnNoOrdem& pensao : nos) {
    if (pensao.procedimento != kProcPensaoAlimenticia) continue;
    for (const TnNoOrdem& outro : nos)
      if (outro.procedimento == kProcINSS || (EhProvento(outro) && outro.procedimento != kProcPensaoAlimenticia))
        pensao.referidos.insert(outro.codigo);
  }
  for (TnNoOrdem& imposto : nos) {
    const TnImpostoProcedimento tipo = ImpostoDoProcedimento(imposto.procedimento);
    if (tipo == TnImpostoProcedimento::Nenhum) continue;
    for (const TnNoOrdem& outro : nos) {
      if (ImpostoDoProcedimento(outro.procedimento) == tipo) continue;
      const bool deduzIRRF = tipo == TnImpostoProcedimento::IRRF &&
                             (outro.procedimento == kProcINSS || outro.procedimento == kProcINSS13 ||
                              outro.procedimento == kProcPensaoAlimenticia);
      if (deduzIRRF || IncideNoImposto(outro, tipo)) imposto.referidos.insert(outro.codigo);
    }
  }
}

void OrdenarCatalogo(TnCatalogoCalculo& catalogo) {
  std::vector<TnNoOrdem> nos;
  nos.reserve(catalogo.eventos.size());
  for (const TnEventoCalculo& e : catalogo.eventos) {
    TnNoOrdem no{.codigo = e.codigo,
                 .descricao = e.descricao,
                 .referidos = {},
                 .procedimento = e.codigoProced,
                 .tipo = e.tipoEvento,
                 .incideINSS = e.incideINSS != 0 || e.incideINSS13 != 0 || e.incideINSSFerias != 0,
                 .incideIRRF = e.incideIRRF != 0 || e.incideIRRF13 != 0 || e.incideIRRFFerias != 0 ||
                               e.incideIRRFLucro != 0,
                 .incideFGTS = e.incideFGTS != 0 || e.incideFGTS13 != 0 || e.incideFGTSFerias != 0,
                 .incideSalFamilia = e.baseSalFamilia != 0};
    try {
      no.referidos = catalogo.formulas.EventosReferidos(e.codigo);
    } catch (const std::exception&) {
    }
    try {
      if (const TnScriptProcedimento* script = catalogo.Script(e.codigoProced)) no.referidos.merge(script->EventosReferidos());
    } catch (const std::exception&) {
    }
    for (const TnBaseEvento& base : e.bases) no.referidos.insert(base.codigoEvento);
    nos.push_back(std::move(no));
  }
  AdicionarDependenciasImposto(nos);
  std::map<int, int> lugar;
  for (int codigo : OrdenarDependencias(nos)) lugar.emplace(codigo, static_cast<int>(lugar.size()) + 1);
  for (TnEventoCalculo& e : catalogo.eventos) e.ordem = lugar.at(e.codigo);
}

std::unique_ptr<ITnExtratorReferencias> ExtratorReferenciasPadrao() { return std::make_unique<TnExtratorPadrao>(); }

TnOrdenarEventos::TnOrdenarEventos() : TnOrdenarEventos(TnContextoHost::Atual().Conexao()) {}

TnOrdenarEventos::TnOrdenarEventos(TnDMConexao& conexao, std::unique_ptr<ITnExtratorReferencias> extrator)
    : conexao_(conexao), extrator_(extrator ? std::move(extrator) : ExtratorReferenciasPadrao()) {}

TnOrdenarEventos::~TnOrdenarEventos() = default;

std::vector<TnNoOrdem> TnOrdenarEventos::LerCatalogo() {
  std::vector<TnNoOrdem> eventos;
  std::map<int, std::size_t> indice;
  {
    auto ds = conexao_.Abrir(
        "SELECT CODIGOEVENTO, DESCREVENTO, CODIGOPROCED, TIPOEVENTO, INSSMENSAL, INSS13, INSSFERIAS, IRRFMENSAL, "
        "IRRF13, IRRFFERIAS, IRRFLUCRO, FGTSMENSAL, FGTS13, FGTSFERIAS, BASESALFAMILIA FROM EVENTO ORDER BY "
        "CODIGOEVENTO");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TnNoOrdem e;
      e.codigo = ds->FieldByName("CODIGOEVENTO").ComoInteger();
      e.descricao = ds->FieldByName("DESCREVENTO").ComoString();
      e.procedimento = ds->FieldByName("CODIGOPROCED").EhNulo() ? 0 : ds->FieldByName("CODIGOPROCED").ComoInteger();
      e.tipo = ds->FieldByName("TIPOEVENTO").ComoInteger();
      e.incideINSS = Incide(*ds, {"INSSMENSAL", "INSS13", "INSSFERIAS"});
      e.incideIRRF = Incide(*ds, {"IRRFMENSAL", "IRRF13", "IRRFFERIAS", "IRRFLUCRO"});
      e.incideFGTS = Incide(*ds, {"FGTSMENSAL", "FGTS13", "FGTSFERIAS"});
      e.incideSalFamilia = Incide(*ds, {"BASESALFAMILIA"});
      indice.emplace(e.codigo, eventos.size());
      eventos.push_back(std::move(e));
    }
  }
  auto nomeDe = [&](int codigo) {
    auto it = indice.find(codigo);
    return it == indice.end() ? std::to_string(codigo) : NomeEvento(eventos[it->second]);
  };
  {
    auto ds = conexao_.Abrir("SELECT CODIGOEVENTO, TIPO, FORMULA FROM EVENTOFORMULA ORDER BY CODIGOEVENTO, TIPO");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int codigo = ds->FieldByName("CODIGOEVENTO").ComoInteger();
      auto it = indice.find(codigo);
      if (it == indice.end()) continue;
      try {
        for (int r : extrator_->DaFormula(ds->FieldByName("FORMULA").ComoString()))
          eventos[it->second].referidos.insert(r);
      } catch (const std::exception& e) {
        avisos_.push_back("Evento " + nomeDe(codigo) + ", fórmula " + ds->FieldByName("TIPO").ComoString() + ": " +
                          e.what());
      }
    }
  }
  {
    // A procedure serves many pay items: compiled once.
    std::map<int, std::set<int>> referidosProced;
    auto ds = conexao_.Abrir("SELECT CODIGOPROCED, DETALHPROCED FROM PROCEDIMENTO");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const int proced = ds->FieldByName("CODIGOPROCED").ComoInteger();
      const TnField& script = ds->FieldByName("DETALHPROCED");
      if (script.EhNulo()) continue;
      try {
        referidosProced[proced] = extrator_->DoProcedimento(proced, script.ComoString());
      } catch (const std::exception& e) {
        avisos_.push_back(e.what());
      }
    }
    for (TnNoOrdem& e : eventos)
      if (auto it = referidosProced.find(e.procedimento); it != referidosProced.end())
        e.referidos.insert(it->second.begin(), it->second.end());
  }
  {
    auto ds = conexao_.Abrir("SELECT CODIGOEVENTOREF, CODIGOEVENTOUTIL FROM EVENTOBASE");
    for (ds->First(); !ds->Eof(); ds->Next())
      if (auto it = indice.find(ds->FieldByName("CODIGOEVENTOREF").ComoInteger()); it != indice.end())
        eventos[it->second].referidos.insert(ds->FieldByName("CODIGOEVENTOUTIL").ComoInteger());
  }
  AdicionarDependenciasImposto(eventos);
  return eventos;
}

void TnOrdenarEventos::Processar() {
  avisos_.clear();
  ordem_ = OrdenarDependencias(LerCatalogo());
  Gravar();
}

void TnOrdenarEventos::Gravar() {
  std::map<int, int> atual;
  {
    auto ds = conexao_.Abrir("SELECT CODIGOEVENTO, ORDEMCALCULO FROM EVENTO");
    for (ds->First(); !ds->Eof(); ds->Next())
      atual[ds->FieldByName("CODIGOEVENTO").ComoInteger()] =
          ds->FieldByName("ORDEMCALCULO").EhNulo() ? -1 : ds->FieldByName("ORDEMCALCULO").ComoInteger();
  }
  conexao_.StartTransaction(1);
  try {
    for (std::size_t i = 0; i < ordem_.size(); ++i) {
      const int lugar = static_cast<int>(i) + 1;
      if (atual[ordem_[i]] == lugar) continue;
      conexao_.Executar("UPDATE EVENTO SET ORDEMCALCULO = :ORDEM WHERE CODIGOEVENTO = :CODIGO",
                        {{"ORDEM", lugar}, {"CODIGO", ordem_[i]}});
    }
    conexao_.Executar("UPDATE OPCAOSISTEMA SET ORDEMEVENTO = 1, NOMEUSUARIOORDEMEVENTO = NULL");
    conexao_.Commit(1);
  } catch (...) {
    conexao_.RollBack(1);
    throw;
  }
}

std::string MensagemOrdemEventosOcupada(const std::string& usuario) {
  return "Usuário '" + usuario + "' está alterando o cadastro de eventos, aguarde...";
}

EnOrdemEventosOcupada::EnOrdemEventosOcupada(std::string usuario)
    : std::runtime_error(MensagemOrdemEventosOcupada(usuario)), usuario_(std::move(usuario)) {}

TnMarcaOrdemEventos LerMarcaOrdemEventos(TnDMConexao& conexao) {
  auto ds = conexao.Abrir("SELECT O.ORDEMEVENTO, O.NOMEUSUARIOORDEMEVENTO FROM OPCAOSISTEMA O");
  TnMarcaOrdemEventos marca;
  if (!ds->IsEmpty()) {
    const TnField& ordem = ds->FieldByName("ORDEMEVENTO");
    const TnField& usuario = ds->FieldByName("NOMEUSUARIOORDEMEVENTO");
    marca.pendente = !ordem.EhNulo() && ordem.ComoInteger() == 0;
    if (!usuario.EhNulo()) marca.usuario = std::string(ApararEspacos(usuario.ComoString()));
  }
  return marca;
}

TnMarcaOrdemEventos LerMarcaOrdemEventos() { return LerMarcaOrdemEventos(TnContextoHost::Atual().Conexao()); }

void AtulizarOrdemEvento(TnDMConexao& conexao, std::string_view usuario) {
  conexao.StartTransaction(1);
  try {
    const TnParametros p{{"USUARIO", std::string(usuario)}};
    // Free, blank or already this user's: one statement, so a second user's
    // update waits for the first to commit and then finds the mark taken.
    const std::int64_t tomadas = conexao.Executar(
        "UPDATE OPCAOSISTEMA SET ORDEMEVENTO = 0, NOMEUSUARIOORDEMEVENTO = :USUARIO "
        "WHERE NOMEUSUARIOORDEMEVENTO IS NULL OR TRIM(NOMEUSUARIOORDEMEVENTO) = '' "
        "OR UPPER(TRIM(NOMEUSUARIOORDEMEVENTO)) = UPPER(:USUARIO)",
        p);
    if (tomadas == 0) {
      const TnMarcaOrdemEventos marca = LerMarcaOrdemEventos(conexao);
      if (!marca.usuario.empty()) throw EnOrdemEventosOcupada(marca.usuario);
      conexao.Executar(
          "INSERT INTO OPCAOSISTEMA (CODIGOOPCAOSISTEMA, ORDEMEVENTO, NOMEUSUARIOORDEMEVENTO) VALUES (1, 0, :USUARIO)",
          p);
    }
    conexao.Commit(1);
  } catch (...) {
    conexao.RollBack(1);
    throw;
  }
}

void AtulizarOrdemEvento() {
  TnContextoHost& contexto = TnContextoHost::Atual();
  AtulizarOrdemEvento(contexto.Conexao(), contexto.NomeUsuario());
}

void TnOrdemEventosPendente::Carregar() {
  const TnMarcaOrdemEventos marca = LerMarcaOrdemEventos();
  pendente_ = marca.pendente && !marca.usuario.empty() &&
              IguaisSemCaixa(marca.usuario, TnContextoHost::Atual().NomeUsuario());
}

void TnOrdemEventosPendente::ChecarLivre() {
  const std::string usuario = LerMarcaOrdemEventos().usuario;
  if (usuario.empty() || IguaisSemCaixa(usuario, TnContextoHost::Atual().NomeUsuario())) return;
  pendente_ = false;
  throw EnOrdemEventosOcupada(usuario);
}

void TnOrdemEventosPendente::Marcar() {
  try {
    AtulizarOrdemEvento();
  } catch (const EnOrdemEventosOcupada&) {
    pendente_ = false;
    throw;
  }
  pendente_ = true;
}

void TnOrdemEventosPendente::ProcessarAoFechar(std::string_view classe) noexcept {
  if (!pendente_) return;
  pendente_ = false;
  try {
    TnOrdenarEventos().Processar();
  } catch (const std::exception& e) {
    LogarExcecao(classe, e);
  }
}

void TnOrdemEventosPendente::OrdenarAgora() {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  conexao.StartTransaction(1);
  try {
    conexao.Executar("UPDATE OPCAOSISTEMA SET ORDEMEVENTO = 0");
    conexao.Commit(1);
  } catch (...) {
    conexao.RollBack(1);
    throw;
  }
  TnOrdenarEventos(conexao).Processar();
  pendente_ = false;
}

}  // namespace payroll
