#pragma once
// The receipts one reference kind collected from the portal, as a dataset of
// the kind's own fields (TEstruturaTabelasConcultaReciboESocial): the seven
// common fields, the kind's fields and the complement, loaded from the
// receipt-consultation data (ESOCIALCONSULTARECIBO, aliased DCR) of the
// companies a condition selects. TnRuvOReplicadorDataset appends the rows of
// a statement to a dataset, field by field of the same name.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nTipoCampo_U.h"

namespace fw {
class TnClientDataSet;
class TnDMConexao;
}  // namespace fw

namespace bookkeeping {

struct TEstruturaCampoCds {
  std::string nome;
  fw::TnTipoCampo tipo = fw::TnTipoCampo::String;
  int tamanho = 200;
  bool obrigatorio = false;
};

// The seven fields every kind's list starts with, then the kind's, then COMPLEMENTO.
std::vector<TEstruturaCampoCds> CamposEstruturaConsultaRecibo(std::vector<TEstruturaCampoCds> camposDoTipo);

class TEstruturaTabelasConcultaReciboESocial {
 public:
  TEstruturaTabelasConcultaReciboESocial(std::string referencia, std::string campoDescricao, std::string campoChave,
                                         std::string codigoEvento, std::vector<TEstruturaCampoCds> campos,
                                         std::vector<std::string> tabelas);
  ~TEstruturaTabelasConcultaReciboESocial();

  const std::string& Referencia() const { return referencia_; }
  const std::string& CampoDescricao() const { return campoDescricao_; }
  const std::string& CampoChave() const { return campoChave_; }
  const std::string& CodigoEvento() const { return codigoEvento_; }
  const std::vector<TEstruturaCampoCds>& Campos() const { return campos_; }
  const std::vector<std::string>& Tabelas() const { return tabelas_; }
  // The kind's table: the first name of the list, empty when it has none.
  std::string PrimeiraTabela() const { return tabelas_.empty() ? std::string() : tabelas_.front(); }
  fw::TnClientDataSet& Dataset() const { return *dataset_; }

  // Replaces the dataset's rows by the kind's collected receipts of the
  // companies the condition selects (a text such as " AND DCR.CODIGOEMPRESA
  // IN (1, 2)" whose values are bound by the parameters given), in company
  // and sequence order. EVENTO is the reference kind, CODIGOEVENTO the event
  // code, DATAENVIO the event's date, CODIGOCADASTRO and the key field stay
  // empty; the kind's fields come from the columns of the same name.
  void CarregarDataset(fw::TnDMConexao& conexao, const std::string& condicao, const fw::TnParametros& parametros = {});

 private:
  std::string referencia_, campoDescricao_, campoChave_, codigoEvento_;
  std::vector<TEstruturaCampoCds> campos_;
  std::vector<std::string> tabelas_;
  std::unique_ptr<fw::TnClientDataSet> dataset_;
};

class TnRuvOReplicadorDataset {
 public:
  explicit TnRuvOReplicadorDataset(fw::TnClientDataSet& destino) : destino_(&destino) {}
  // Appends the statement's rows; each field of the target takes the column
  // of the same name (any case), the others stay empty. Answers the rows added.
  int Replicar(fw::TnDMConexao& conexao, std::string_view sql, const fw::TnParametros& parametros = {});

 private:
  fw::TnClientDataSet* destino_;
};

}  // namespace bookkeeping
