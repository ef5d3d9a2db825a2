#include "nInstanciasDM_U.h"

#include <algorithm>
#include <optional>

#include "nContextoHost_U.h"
#include "nDMClientDataSet_U.h"
#include "platform/framework/values/nLog_U.h"
#include "nModosHost_U.h"
#include "nRegistroClasse_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace fw {

namespace {
constexpr std::string_view kSender = "InstanciasDM";
}  // namespace

struct TnInstanciasDM::TnEntrada {
  std::unique_ptr<TnDM> dm;
  int usos = 1;
  bool criado = false;  // AfterConstruction finished: DataModuleDestroy is owed
};

TnInstanciasDM::TnInstanciasDM() = default;
TnInstanciasDM::~TnInstanciasDM() { Encerrar(); }

void TnInstanciasDM::Vincular(TnContextoHost* contexto, TnRegistroClasse* registro) {
  contexto_ = contexto;
  registro_ = registro;
}

// Newest first, each in its own context (the host may already have left it),
// and a failing hook does not keep the others open. Every hook runs before any
// module is freed: a module that keeps others (a wizard and its pages) still
// reaches them from its own hook.
void TnInstanciasDM::Encerrar() {
  std::optional<TnEscopoContexto> escopo;
  if (contexto_) escopo.emplace(*contexto_);
  std::vector<std::unique_ptr<TnEntrada>> encerradas;
  while (!entradas_.empty()) {
    encerradas.push_back(std::move(entradas_.back()));
    entradas_.pop_back();
    TnEntrada& entrada = *encerradas.back();
    try {
      if (entrada.criado) entrada.dm->DataModuleDestroy();
    } catch (const std::exception& e) {
      LogarExcecao(kSender, "Ao encerrar " + entrada.dm->Nome() + ": " + e.what());
    }
  }
  for (std::unique_ptr<TnEntrada>& entrada : encerradas) entrada.reset();
}

TnModosDM TnInstanciasDM::ModosIniciais(bool semForm) const {
  TnModosDM modos;
  const TnModosHost* doHost = contexto_ ? contexto_->ServicoSeExiste<TnModosHost>() : nullptr;
  const TnModosHost host = doHost ? *doHost : TnModosHost{};
  modos.web = host.web || host.httpExe;
  modos.cloud = host.cloud;
  modos.httpExe = host.httpExe;
  modos.modoTeste = host.modoTeste;
  modos.headless = !apresentador_;
  modos.semForm = semForm;
  return modos;
}

TnDM& TnInstanciasDM::Criar(std::string_view classe, TnIdentidadeDM identidade, bool semForm) {
  const TnRegistroClasse& registro = registro_ ? *registro_ : TnRegistroClasse::Processo();
  const TnMetaClasse* meta = registro.Encontrar(classe);
  if (!meta) throw ERegistroClasse("Classe não registrada: " + std::string(classe));
  std::unique_ptr<TnDM> dm = meta->Criar();
  if (!dm) throw ERegistroClasse("Classe não criou instância: " + meta->Nome());
  identidade.classe = meta->Nome();
  identidade.contexto = contexto_;
  identidade.meta = meta;
  dm->DefinirIdentidade(std::move(identidade));
  dm->DefinirModos(ModosIniciais(semForm));

  // Open (and findable) while its hooks run, as other modules it creates may look for it.
  auto entrada = std::make_unique<TnEntrada>();
  entrada->dm = std::move(dm);
  TnDM& novo = *entrada->dm;
  entradas_.push_back(std::move(entrada));
  try {
    novo.AfterConstruction();
  } catch (...) {
    Retirar(&novo);  // freed without DataModuleDestroy: it never finished creating
    throw;
  }
  if (TnEntrada* e = EntradaDe(&novo)) e->criado = true;
  return novo;
}

TnDM& TnInstanciasDM::CriarDM(std::string_view classe, TnAction* action, std::string_view sufixo,
                              std::string_view parametros) {
  if (TnEntrada* aberta = EntradaAberta(classe, sufixo)) {
    ++aberta->usos;
    return *aberta->dm;
  }
  return Criar(classe, {.sufixo = std::string(sufixo), .action = action, .parametros = std::string(parametros)},
               false);
}

TnDM& TnInstanciasDM::CriarDMNovo(std::string_view classe, TnAction* action, std::string_view sufixo) {
  const std::string base = TnDM::NomeModulo(std::string(classe));
  std::string livre(sufixo);
  for (int n = 1; EntradaPorNome(base + livre); ++n) livre = std::string(sufixo) + "_" + std::to_string(n);
  return Criar(classe, {.sufixo = livre, .action = action}, false);
}

TnDM& TnInstanciasDM::PrepararDM(std::string_view classe, std::string_view sufixo, TnAction* action) {
  if (TnEntrada* aberta = EntradaAberta(classe, sufixo)) {
    ++aberta->usos;
    return *aberta->dm;
  }
  return Criar(classe, {.sufixo = std::string(sufixo), .action = action}, true);
}

TnDM& TnInstanciasDM::ShowForm(std::string_view classe, std::string_view modo, TnAction* action) {
  TnDM& dm = CriarDM(classe, action);
  if (apresentador_) apresentador_(dm, IguaisSemCaixa(modo, "Modal"));
  return dm;
}

void TnInstanciasDM::Liberar(std::unique_ptr<TnEntrada> entrada) {
  if (entrada->criado) entrada->dm->DataModuleDestroy();  // freed by the unique_ptr even when it throws
}

void TnInstanciasDM::DestruirDM(TnDM* dm) {
  TnEntrada* entrada = EntradaDe(dm);
  if (!entrada) return;
  if (--entrada->usos > 0) return;
  Liberar(Retirar(dm));
}

int TnInstanciasDM::DestruirDMDefinitivo(std::string_view classe, std::string_view instancia) {
  std::vector<TnDM*> alvos;
  if (!instancia.empty()) {
    TnEntrada* e = EntradaPorNome(instancia);
    if (!e) e = EntradaPorNome(TnDM::NomeModulo(std::string(classe)) + std::string(instancia));
    if (e && IguaisSemCaixa(e->dm->NomeClasse(), classe)) alvos.push_back(e->dm.get());
  } else {
    for (TnDM* dm : InstanciasAbertas())
      if (IguaisSemCaixa(dm->NomeClasse(), classe)) alvos.push_back(dm);
  }
  int liberadas = 0;
  for (auto it = alvos.rbegin(); it != alvos.rend(); ++it) {
    std::unique_ptr<TnEntrada> entrada = Retirar(*it);
    if (!entrada) continue;  // already freed by another one's hook
    ++liberadas;
    Liberar(std::move(entrada));
  }
  return liberadas;
}

int TnInstanciasDM::AtualizarDM(std::string_view classe, std::string_view sufixo, int codigoEmpresa) {
  std::vector<TnDM*> alvos;
  for (TnDM* dm : InstanciasAbertas()) {
    if (!IguaisSemCaixa(dm->NomeClasse(), classe)) continue;
    if (!sufixo.empty() && !IguaisSemCaixa(dm->Sufixo(), sufixo)) continue;
    if (codigoEmpresa != 0 && dm->CodigoEmpresaDM() != 0 && dm->CodigoEmpresaDM() != codigoEmpresa) continue;
    alvos.push_back(dm);
  }
  int atualizadas = 0;
  for (TnDM* dm : alvos) {
    if (!EntradaDe(dm)) continue;  // freed by an earlier refresh
    dm->Refresh();
    ++atualizadas;
  }
  return atualizadas;
}

int TnInstanciasDM::ReconfigurarDM(std::string_view campo) {
  const std::string procurado = EmMaiusculas(campo);
  std::vector<TnDM*> alvos;
  for (TnDM* aberto : InstanciasAbertas()) {
    auto* dm = dynamic_cast<TnDMClientDataSet*>(aberto);
    if (!dm || dm->nClientDataSet().EmEdicao()) continue;
    if (EmMaiusculas(dm->PegarVerificaSelecao()).find(procurado) != std::string::npos) alvos.push_back(dm);
  }
  int reconfigurados = 0;
  for (TnDM* dm : alvos) {
    if (!EntradaDe(dm)) continue;  // freed by an earlier refresh
    dm->Refresh();
    ++reconfigurados;
  }
  return reconfigurados;
}

bool TnInstanciasDM::AtualizarDMRecord(std::string_view nomeInstancia, const std::string& filtroOuChave) {
  TnDM* dm = FindGlobalDataModule(nomeInstancia);
  if (!dm) return false;
  dm->AtualizarRegistro(filtroOuChave);
  return true;
}

TnInstanciasDM::TnEntrada* TnInstanciasDM::EntradaPorNome(std::string_view nome) const {
  for (const auto& e : entradas_)
    if (IguaisSemCaixa(e->dm->Nome(), nome)) return e.get();
  if (!nome.empty() && (nome[0] == 'T' || nome[0] == 't')) {
    nome.remove_prefix(1);
    for (const auto& e : entradas_)
      if (IguaisSemCaixa(e->dm->Nome(), nome)) return e.get();
  }
  return nullptr;
}

// Of that class: another class's instance may carry the same name
// ("TnDMX" + "Y" and "TnDMXY").
TnInstanciasDM::TnEntrada* TnInstanciasDM::EntradaAberta(std::string_view classe, std::string_view sufixo) const {
  const std::string nome = TnDM::NomeModulo(std::string(classe)) + std::string(sufixo);
  for (const auto& e : entradas_)
    if (IguaisSemCaixa(e->dm->Nome(), nome) && IguaisSemCaixa(e->dm->NomeClasse(), classe)) return e.get();
  return nullptr;
}

TnInstanciasDM::TnEntrada* TnInstanciasDM::EntradaDe(const TnDM* dm) const {
  auto it = std::find_if(entradas_.begin(), entradas_.end(), [&](const auto& e) { return e->dm.get() == dm; });
  return it == entradas_.end() ? nullptr : it->get();
}

std::unique_ptr<TnInstanciasDM::TnEntrada> TnInstanciasDM::Retirar(const TnDM* dm) {
  auto it = std::find_if(entradas_.begin(), entradas_.end(), [&](const auto& e) { return e->dm.get() == dm; });
  if (it == entradas_.end()) return nullptr;
  std::unique_ptr<TnEntrada> entrada = std::move(*it);
  entradas_.erase(it);
  return entrada;
}

TnDM* TnInstanciasDM::FindGlobalDataModule(std::string_view nome) const {
  TnEntrada* e = EntradaPorNome(nome);
  return e ? e->dm.get() : nullptr;
}

int TnInstanciasDM::Usos(const TnDM& dm) const {
  TnEntrada* e = EntradaDe(&dm);
  return e ? e->usos : 0;
}

std::vector<TnDM*> TnInstanciasDM::InstanciasAbertas() const {
  std::vector<TnDM*> abertas;
  abertas.reserve(entradas_.size());
  for (const auto& e : entradas_) abertas.push_back(e->dm.get());
  return abertas;
}

TnInstanciasDM& InstanciasDM(TnContextoHost& contexto) {
  TnInstanciasDM& instancias = contexto.Servico<TnInstanciasDM>();
  instancias.Vincular(&contexto, &TnRegistroClasse::Processo());
  return instancias;
}

TnInstanciasDM& InstanciasDMAtual() { return InstanciasDM(TnContextoHost::Atual()); }

TnDM& CriarDM(std::string_view classe, TnAction* action, std::string_view sufixo, std::string_view parametros) {
  return InstanciasDMAtual().CriarDM(classe, action, sufixo, parametros);
}
TnDM& CriarDMNovo(std::string_view classe, TnAction* action, std::string_view sufixo) {
  return InstanciasDMAtual().CriarDMNovo(classe, action, sufixo);
}
TnDM& PrepararDM(std::string_view classe, std::string_view sufixo, TnAction* action) {
  return InstanciasDMAtual().PrepararDM(classe, sufixo, action);
}
TnDM& ShowForm(std::string_view classe, std::string_view modo) { return InstanciasDMAtual().ShowForm(classe, modo); }
void DestruirDM(TnDM* dm) { InstanciasDMAtual().DestruirDM(dm); }
int DestruirDMDefinitivo(std::string_view classe, std::string_view instancia) {
  return InstanciasDMAtual().DestruirDMDefinitivo(classe, instancia);
}
int AtualizarDM(std::string_view classe, std::string_view sufixo, int codigoEmpresa) {
  return InstanciasDMAtual().AtualizarDM(classe, sufixo, codigoEmpresa);
}
int AtualizarDM(std::string_view classe, int codigoEmpresa) { return AtualizarDM(classe, {}, codigoEmpresa); }
int ReconfigurarDM(std::string_view campo) { return InstanciasDMAtual().ReconfigurarDM(campo); }
bool AtualizarDMRecord(std::string_view nomeInstancia, const std::string& filtroOuChave) {
  return InstanciasDMAtual().AtualizarDMRecord(nomeInstancia, filtroOuChave);
}
TnDM* FindGlobalDataModule(std::string_view nome) { return InstanciasDMAtual().FindGlobalDataModule(nome); }
std::vector<TnDM*> InstanciasAbertas() { return InstanciasDMAtual().InstanciasAbertas(); }

}  // namespace fw
