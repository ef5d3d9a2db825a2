#pragma once
// The notifications a calculation raises for people to follow up (a pay item
// calculated with a note, a contract left out), kept per run and shown at
// the end by the caller's display operation.
//
// A run may also collect them as checks: each check has a caption, the
// columns of its rows with their captions, and its rows. GerarCDS turns each
// check with rows into a read-only dataset (a check without rows gets none),
// which the notification grids show and actSalvarXML offers as one XML file.
// The plain notifications (Adicionar) are the first check, "Notificações do
// cálculo".
//
// Filters raise checks from data a caller gathered (a notification
// container, nCalculoContainer_U.h): the caller clears the filters, adds
// its own and runs the two steps, VerificarFiltros (each filter adds its
// rows) and GerarCDS. With the accumulating setting on, the rows of every
// evaluation join the checks of the same caption, so a caller going worker
// by worker ends with one list; off, each evaluation starts the list anew.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nTipoCampo_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace payroll {

inline constexpr const char* kCaptionNotificacoesCalculo = "Notificações do cálculo";
inline constexpr const char* kMsgSemNotificacoesSalvar = "Não há notificações a salvar.";
inline constexpr const char* kArquivoNotificacoesXML = "Notificacoes.xml";

struct TnNotificacao {
  int empresa = 0;
  int contrato = 0;  // 0: the whole company
  std::string texto;
};

// A column of a check: its field name, caption and type.
struct TnCampoChecagem {
  std::string nome;
  std::string caption;
  fw::TnDefTipo tipo = {fw::TnTipoCampo::String, 255};
};

class TnChecagemNotificacao {
 public:
  TnChecagemNotificacao(std::string caption, std::vector<TnCampoChecagem> campos);
  virtual ~TnChecagemNotificacao();
  TnChecagemNotificacao(const TnChecagemNotificacao&) = delete;
  TnChecagemNotificacao& operator=(const TnChecagemNotificacao&) = delete;

  const std::string& Caption() const { return caption_; }
  const std::vector<TnCampoChecagem>& Campos() const { return campos_; }
  // The caption of a column by its field name (without regard to case); the
  // name itself for a name that is no column.
  virtual std::string CaptionCampo(std::string_view nome) const;

  // One value per column, in the columns' order; std::invalid_argument for
  // another count.
  void Adicionar(fw::TnValores linha);
  const std::vector<fw::TnValores>& Linhas() const { return linhas_; }

  // Makes the dataset from the rows, anew when rows came since the last
  // one; none when there are no rows.
  void GerarCDS();
  // The dataset GerarCDS made; null before it and for a check without rows.
  // A grid that shows it shares it: it outlives the check while shown.
  fw::TnClientDataSet* DataSet() const { return cds_.get(); }
  std::shared_ptr<fw::TnClientDataSet> DataSetCompartilhado() const { return cds_; }

 private:
  std::string caption_;
  std::vector<TnCampoChecagem> campos_;
  std::vector<fw::TnValores> linhas_;
  std::shared_ptr<fw::TnClientDataSet> cds_;
};

class TnRuvGerenteNotificacao;

// A source of checks: adds its rows to the manager's checks (Checagem).
class TnFiltroNotificacao {
 public:
  virtual ~TnFiltroNotificacao() = default;
  virtual void Verificar(TnRuvGerenteNotificacao& gerente) = 0;
};

class TnRuvGerenteNotificacao {
 public:
  TnRuvGerenteNotificacao();
  virtual ~TnRuvGerenteNotificacao();
  TnRuvGerenteNotificacao(const TnRuvGerenteNotificacao&) = delete;
  TnRuvGerenteNotificacao& operator=(const TnRuvGerenteNotificacao&) = delete;

  void Adicionar(int empresa, int contrato, std::string texto);
  const std::vector<TnNotificacao>& Notificacoes() const { return notificacoes_; }
  bool Vazio() const { return notificacoes_.empty(); }
  void Limpar() { LimparNotificacoes(); }
  // Shows them through the current interlocutor as one warning list
  // (nothing when empty).
  void Exibir() const;

  // A check of the run; the manager keeps it, in the order added.
  TnChecagemNotificacao& AdicionarChecagem(std::string caption, std::vector<TnCampoChecagem> campos);
  TnChecagemNotificacao& AdicionarChecagem(std::unique_ptr<TnChecagemNotificacao> checagem);
  // The checks, in the order added.
  std::vector<TnChecagemNotificacao*> GetChecagens() const;
  // Each check makes its dataset from its rows.
  void GerarCDS();
  // What a manager does once the datasets are made, before they are shown;
  // the base does nothing.
  virtual void DepoisGerarCDS() {}
  // The check of that caption (without regard to case), added with these
  // columns when there is none yet.
  TnChecagemNotificacao& Checagem(std::string_view caption, const std::vector<TnCampoChecagem>& campos);
  // Every notification and check is dropped (their datasets with them).
  void LimparNotificacoes();
  // Whether any check has rows.
  bool TemNotificacoes() const;

  // The filters of the next evaluation, in the order added.
  void LimparFiltros() { filtros_.clear(); }
  TnFiltroNotificacao& AdicionarFiltro(std::unique_ptr<TnFiltroNotificacao> filtro);
  std::size_t QuantidadeFiltros() const { return filtros_.size(); }
  // The rows of every evaluation join the checks found so far (on), or each
  // evaluation starts without checks (off, the default).
  void SetAcumular(bool acumular) { acumular_ = acumular; }
  bool Acumular() const { return acumular_; }
  // The first step: each filter adds its rows.
  void VerificarFiltros();
  // The checks with rows as one XML file offered to the user through the
  // session ("Notificacoes.xml"), its id answered; "Não há notificações a
  // salvar." when no check has rows.
  std::string actSalvarXML();
  // The XML of the checks with rows (the datasets made first).
  std::string XMLNotificacoes();

 private:
  std::vector<TnNotificacao> notificacoes_;
  std::vector<std::unique_ptr<TnChecagemNotificacao>> checagens_;
  TnChecagemNotificacao* checagemCalculo_ = nullptr;  // the plain notifications' check
  std::vector<std::unique_ptr<TnFiltroNotificacao>> filtros_;
  bool acumular_ = false;
};

}  // namespace payroll
