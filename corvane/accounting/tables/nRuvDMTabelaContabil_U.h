#pragma once
// Accounting tables (TABELACONTABIL): a posting rule of payroll per group.
// The main module lists the rows of every group and creates those of group
// 0; its grid detail (TnruvDMTabelaContabilGrid) shows the current code's
// rows in the other groups. A new code is copied into every other group
// (nReplicacaoTabelaContabil_U.h). A table a pay item uses is not deleted.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgNivelCreditoInvalido = "Nível de Lançamento a Crédito Inválido!";
inline constexpr const char* kMsgNivelDebitoInvalido = "Nível de Lançamento a Débito Inválido!";
inline constexpr const char* kMsgCreditoEmTipoDebito =
    "Nível de Lançamento a Crédito Inválido\r\nPara um tipo de lançamento a Débito";
inline constexpr const char* kMsgDebitoEmTipoCredito =
    "Nível de Lançamento a Débito Inválido\r\nPara um tipo de lançamento a Crédito";
inline constexpr const char* kMsgTabelaContabilEmUso =
    "Não foi possível excluir/alterar o registro pois o mesmo está sendo utilizado na tabela "
    "EVENTOTABELACONTABIL \r\n\r\nGRUPO TABELA CONTABIL = ";
inline constexpr const char* kMsgRegistroNaoEncontrado = "Registro não encontrado ou alterado por outro usuário.";

// TIPOLCTO: 1 debit, 2 credit, 3 both; the levels: 1 accounting location,
// 2 company total, 0 none.
inline constexpr int kLctoDebito = 1;
inline constexpr int kLctoCredito = 2;
inline constexpr int kLctoAmbos = 3;
bool TipoUsaDebito(int tipo);
bool TipoUsaCredito(int tipo);
bool NivelLancamentoValido(int nivel);

// Its field facts are the TABELACONTABIL entries of schema/tabelas.tbl.
class TnRuvDMTabelaContabil : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntExit(fw::TnField& campo) override;
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;

  // The text the complement's aid offers: the chosen history's description,
  // empty without a history.
  std::string DescricaoHistorico();

 private:
  bool aparando_ = false;
};

// The current code's rows in the groups other than 0.
class TnruvDMTabelaContabilGrid : public fw::TnDMClientDataSet {
 public:
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
};

// Lookup twins: code, description, group, form, type, the levels (without
// "Nenhum") and the history of every row, by code or by group.
class TnRuvDCTabelaContabil : public fw::TnDMConsulta {
 public:
  void DepoisConfigurar() override;
  void ConfigurarTabela() override;
};
class TnRuvDCTabelaContabilEmpresa : public TnRuvDCTabelaContabil {};
class TnRuvDCTabelaContabilLocal : public TnRuvDCTabelaContabil {};

}  // namespace corvane

namespace nRuvDMTabelaContabil_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTabelaContabil_U
