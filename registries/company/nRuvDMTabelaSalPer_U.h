#pragma once
// The periods of a salary table: from each start date, the salary, its
// complement and its advance, and the reason of the change. Only analytic
// entries hold periods; the salary-table module shows them as its detail.
#include <memory>
#include <string>

#include "nDMClientDataSet_U.h"
#include "nModosHost_U.h"
#include "nRegistroClasse_U.h"

namespace fw {

inline constexpr const char* kCaptionTabelaSalPer = "Períodos da Tabela Salarial";
inline constexpr const char* kSQLTabelaSalPer =
    "SELECT T.* FROM TABELASALPER T ORDER BY T.CODIGOESTRUTSAL, T.CODIGOTABSAL, T.DATAINICIAL";

class TnRuvDMTabelaSalPer : public TnDMClientDataSet {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

  std::string TabelaPrincipal() const override { return "TABELASALPER"; }
  std::string ChavePrimaria() const override { return "CODIGOESTRUTSAL;CODIGOTABSAL;DATAINICIAL"; }
  std::string TextoSQL() const override { return kSQLTabelaSalPer; }
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void ConfigurarAutoValor(TnField* campo) override;
  void ValidarDado() override;

 private:
  void nClientDataSetBeforeEdit();
  void nClientDataSetBeforeInsert();
  void nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado);
  bool PeriodosBloqueados();
  void ChecarContaAnalitica();

  std::unique_ptr<TnClientDataSet> TabSalPer;  // "TabelaSalPer02", opened on first use
};

// The lookup twin: every column, read only.
class TnRuvDCTabelaSalPer : public TnDMClientDataSet {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

  std::string TabelaPrincipal() const override { return "TABELASALPER"; }
  std::string ChavePrimaria() const override { return "CODIGOESTRUTSAL;CODIGOTABSAL;DATAINICIAL"; }
  std::string TextoSQL() const override { return kSQLTabelaSalPer; }
  int PegarTipoObjeto() const override { return TnMetaClasse::kTipoObjetoConsulta; }
  void DataModuleCreate() override;
};

}  // namespace fw

namespace nRuvDMTabelaSalPer_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTabelaSalPer_U
