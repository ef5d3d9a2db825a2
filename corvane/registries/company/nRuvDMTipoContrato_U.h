#pragma once
// Contract types (TIPOCONTRATO): how a contract is taxed and reported. Kinds
// (TIPOCONTR) and worker categories (CATEGORIA) are two-digit texts ("01",
// "04", "99"), as the contracts and the calculation compare them; a kind or
// category typed with one digit is stored with its leading zero.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgDireitoFeriasInvalido = "Código do Direito de Férias Inválido!";
inline constexpr const char* kMsgVinculoIncompativel = "Vínculo incompatível com a Categoria do eSocial.";
inline constexpr const char* kMsgCategoriaDescontinuada = "A categoria do eSocial informada foi descontinuada em ";
inline constexpr const char* kMsgDesejaContinuar = "Deseja continuar?";

inline constexpr const char* kSQLTipoContrato03 = "TipoContrato03";  // (code) the whole type
inline constexpr const char* kSQLTipoContrato04 = "TipoContrato04";  // (code) INSS table, kind, vacation, days

// The defaults of a new type: kind "01" and category "01".
inline constexpr const char* kTipoContrPadrao = "01";
inline constexpr const char* kCategoriaPadrao = "01";
inline constexpr int kCategESocialPadrao = 101;

// Kinds of contract that give a vacation entitlement.
bool TemDireitoFerias(const std::string& tipoContr);
// "" when the eSocial category is still in use, else the date it was
// discontinued ("31/12/2022").
std::string DataDescontinuacaoCategESocial(int categESocial);
// 1 with an employment link, 0 without, -1 when the category accepts either.
int VinculoDaCategESocial(int categESocial);
// "1" -> "01"; other texts as they are.
std::string TipoComDoisDigitos(const std::string& tipo);

// Its value lists, switches and field expressions are the TIPOCONTRATO
// entries of schema/contracttypes.tbl.
class TnRuvDMTipoContrato : public fw::TnDMClientDataSet {
 public:
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetChange(fw::TnField& campo) override;

 private:
  void NormalizarDoisDigitos(fw::TnField& campo);
  void LimparSemDireito();
  void PreencherPadroes();
  void ChecarDireitoFerias();
  void ConfirmarCategoriaDescontinuada();
  void ChecarVinculo();
};

class TnRuvDCTipoContrato : public fw::TnDMConsulta {};

}  // namespace corvane

namespace nRuvDMTipoContrato_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTipoContrato_U
