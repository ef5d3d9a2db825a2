#pragma once
// The base of every data module and process: its identity (class, instance
// name, suffix, the action that opened it, its user context), its life-cycle
// hooks and its modes. Instances are normally made by the registry (CriarDM),
// which sets the identity, copies the host's modes and runs AfterConstruction;
// a module made directly gets the current context and runs AfterConstruction
// itself when it needs its hooks.
#include <string>

namespace fw {

class TnAction;
class TnContextoHost;
class TnMetaClasse;

// The modes a module reads to decide what to skip or how to behave.
struct TnModosDM {
  bool importacao = false;           // import: checks, dialogs and automatic marks skipped
  bool semForm = false;              // created without a form (PrepararDM, other modules)
  bool web = false;                  // serves the web client
  bool headless = false;             // no person to show anything to
  bool cloud = false;
  bool httpExe = false;              // runs in the HTTP executable
  bool modoTeste = false;
  bool dirigidoPorProcesso = false;  // driven by another process
  int modoCarregamento = 0;          // 2: rows fetched on demand
};

// What the registry gives an instance before AfterConstruction.
struct TnIdentidadeDM {
  std::string classe = {};      // the registered class name
  std::string sufixo = {};      // "" or "INS", "_Grava", "nRuvDPRescisaoColetiva", ...
  TnAction* action = nullptr;   // the action that created it; lives in the host's list
  std::string parametros = {};  // the creation parameters ("INS")
  TnContextoHost* contexto = nullptr;
  const TnMetaClasse* meta = nullptr;  // the registered class it was made from
};

class TnDM {
 public:
  TnDM();  // in the current context, if any
  virtual ~TnDM();
  TnDM(const TnDM&) = delete;
  TnDM& operator=(const TnDM&) = delete;

  // The module name is the class name without its leading "T"
  // ("TnRuvDMRescisao" -> "nRuvDMRescisao"); the instance name is the module
  // name followed by the suffix ("nRuvDMRescisaoINS").
  static std::string NomeModulo(const std::string& classe);

  const std::string& NomeClasse() const { return identidade_.classe; }
  // The registered class the instance was made from; nullptr when made directly.
  const TnMetaClasse* MetaClasse() const { return identidade_.meta; }
  const std::string& Nome() const { return nome_; }
  const std::string& Sufixo() const { return identidade_.sufixo; }
  const std::string& ParametrosCriacao() const { return identidade_.parametros; }
  TnAction* Action() const { return identidade_.action; }
  // Throws std::logic_error when the module has no context.
  TnContextoHost& Contexto() const;
  bool TemContexto() const { return identidade_.contexto != nullptr; }
  void DefinirIdentidade(TnIdentidadeDM identidade);

  // Life cycle; every override calls the base first.
  // After the identity and modes are set. The base calls DataModuleCreate.
  virtual void AfterConstruction();
  // The module's own set-up. Overrides call the base first.
  virtual void DataModuleCreate();
  // Before the registry frees an instance that finished creating. Overrides
  // call the base first.
  virtual void DataModuleDestroy();
  // AtualizarDM: read the data again. Overrides call the base first.
  virtual void Refresh();
  // AtualizarDMRecord: read again the rows the filter or key names.
  // Overrides call the base first.
  virtual void AtualizarRegistro(const std::string& filtroOuChave);
  // The company the instance is tied to; 0: none (AtualizarDM's company filter).
  virtual int CodigoEmpresaDM() const;

  // Modes.
  const TnModosDM& Modos() const { return modos_; }
  void DefinirModos(const TnModosDM& modos) { modos_ = modos; }
  void SetImportacao(bool v) { modos_.importacao = v; }
  bool Importacao() const { return modos_.importacao; }
  void SetSemForm(bool v) { modos_.semForm = v; }
  bool SemForm() const { return modos_.semForm; }
  void SetWeb(bool v) { modos_.web = v; }
  bool Web() const { return modos_.web; }
  void SetHeadless(bool v) { modos_.headless = v; }
  bool Headless() const { return modos_.headless; }
  void SetCloud(bool v) { modos_.cloud = v; }
  bool Cloud() const { return modos_.cloud; }
  bool HttpExe() const { return modos_.httpExe; }
  void SetModoTeste(bool v) { modos_.modoTeste = v; }
  bool ModoTeste() const { return modos_.modoTeste; }
  void SetDirigidoPorProcesso(bool v) { modos_.dirigidoPorProcesso = v; }
  bool DirigidoPorProcesso() const { return modos_.dirigidoPorProcesso; }
  void SetModoCarregamento(int v) { modos_.modoCarregamento = v; }
  int ModoCarregamento() const { return modos_.modoCarregamento; }

 private:
  TnIdentidadeDM identidade_;
  std::string nome_;
  TnModosDM modos_;
};

}  // namespace fw
