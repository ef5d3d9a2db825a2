#pragma once
// What the eSocial data-module bases ask of the eSocial layer: record a saved
// row's operation as a pending transaction (ESOCIALTRANSACAO), say whether a
// company's event is enabled, and turn a delta row's update kind into an
// operation kind. The layer is installed per user context; until one is, a
// default records nothing and says so in the log.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnContextoHost;
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

// Operation kinds of a transaction. Modules may answer others of their own
// (a cadastral retification).
inline constexpr int kOperacaoInclusao = 1;
inline constexpr int kOperacaoAlteracao = 2;
inline constexpr int kOperacaoExclusao = 3;

struct TnCampoOperacao {
  std::string nome;
  fw::TnValor valor;
};
// The value of the named field (any case), nullptr when absent.
const fw::TnValor* ValorCampoOperacao(const std::vector<TnCampoOperacao>& campos, std::string_view nome);

// One row's eSocial operation as the bases hand it to the layer.
struct TnOperacaoESocial {
  int codigoEmpresa = 0;
  std::string tabela;        // the module's eSocial table ("FUNCCONTRATO", "AFASTAMENTO")
  int tipoOperacao = 0;      // kOperacao... or a module's own kind
  std::string evento;        // empty: the table's event for the operation
  std::string descricao;     // why it was recorded ("Geração da Transação Manualmente")
  std::vector<TnCampoOperacao> chave;   // the row's key, in key order
  std::vector<TnCampoOperacao> campos;  // every field of the row (new value, else old)
  std::string modulo;        // class name of the module that saved it
  std::string instancia;     // its instance name
  // The dataset standing for the record, positioned on it when the layer is
  // called (the module's own, or a cursor the module chose).
  const fw::TnClientDataSet* dataSet = nullptr;
};

class ITnCamadaESocial {
 public:
  virtual ~ITnCamadaESocial() = default;
  // Records the operation on the connection, inside the caller's open
  // transaction 1; an exception fails the caller's save.
  virtual void GravarOperacao(fw::TnDMConexao& conexao, const TnOperacaoESocial& operacao) = 0;
  // Whether the event of the table is enabled for the company.
  virtual bool EventoHabilitado(int codigoEmpresa, const std::string& tabela) = 0;
  // As EventoHabilitado, for facts of the date (the SST events follow the
  // company's phase and PPP/SST option on it); by default the same answer.
  virtual bool EventoHabilitadoNaData(int codigoEmpresa, const std::string& tabela, fw::TnData) {
    return EventoHabilitado(codigoEmpresa, tabela);
  }
  // The operation kind a delta row's update kind records.
  virtual int TipoOperacao(fw::TnUpdateKind kind) = 0;
};

// Insert 1, modify 2, delete 3.
int TipoOperacaoPadrao(fw::TnUpdateKind kind);

// The context's installed layer, else the default one.
ITnCamadaESocial& CamadaESocial(fw::TnContextoHost& contexto);
// Installs the context's layer; nullptr puts the default back.
void InstalarCamadaESocial(fw::TnContextoHost& contexto, std::unique_ptr<ITnCamadaESocial> camada);

}  // namespace bookkeeping
