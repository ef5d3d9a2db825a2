#pragma once
// The editing data module: one client dataset over one table, its provider,
// the field definitions from the dictionary, the selection conditions, the
// field expressions and the declared details. A registry module derives
// from it and overrides the hooks; every override calls the base first.
//
// Creation (AfterConstruction -> DataModuleCreate), in this order:
//   AntesConfigurar -> (open: PrepararSQL with the selection, BeforeOpen,
//   rows, AfterOpen) -> ConfigurarTabela -> ConfigurarCampo(all) ->
//   DepoisConfigurar
// A new row: selection values and defaults -> ConfigurarAutoValor(all) ->
//   automatic codes -> value expressions
// Posting a row: ValidarDado (the base checks value lists and lookups)
// Saving (Gravar): apply this module's changes and its details' in one
//   transaction 1; any failure rolls everything back and rethrows it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nClientDataSet_U.h"
#include "nCondicaoSelecao_U.h"
#include "nDM_U.h"
#include "nParametrosSQL_U.h"
#include "nProvider_U.h"
#include "nTexto_U.h"

namespace fw {

class TnFieldDefinicao;
class TnDMClientDataSet;
class TnExpressaoCompilada;

// A detail the module declares (AddInfoDetalhe): the web host and forms
// create it with CriarDetalhe.
struct TnInfoDetalhe {
  std::string classe;
  std::string camposMestre;   // ";"-joined, in the master
  std::string camposDetalhe;  // ";"-joined, in the detail
  std::string nome;           // instance suffix; empty: the class name
  std::string titulo;         // caption of its page
};

// What a field's expressions and the module's calls decide for the screen.
struct TnEstadoCampo {
  bool enabled = true;
  bool visible = true;
};

// The events of a field's definition: the form's control entered, left,
// changed, its button pressed, and just built. Without a form the host
// fires Enter/Exit/ButtonClick as the person moves (EntrarCampo, ...);
// DefIntChange follows every change of the field; DefIntDepoisConfigurar
// fires once per field when the module is configured.
struct TnEventosDefinicao {
  TnEvento<TnField&> DefIntEnter, DefIntExit, DefIntChange, DefIntButtonClick, DefIntDepoisConfigurar;
};

class TnDMClientDataSet : public TnDM {
 public:
  TnDMClientDataSet();
  ~TnDMClientDataSet() override;

  // The module's dataset and provider (the components forms bind to).
  TnClientDataSet& nClientDataSet() { return cds_; }
  const TnClientDataSet& nClientDataSet() const { return cds_; }
  TnDataSetProvider& nProvider() { return provider_; }

  // ---- Class facts (a module overrides them).
  // The table written.
  virtual std::string TabelaPrincipal() const { return {}; }
  // ";"-joined key; the base gives the table's declared key.
  virtual std::string ChavePrimaria() const;
  // ";"-joined selection names ("CodigoEmpresa;Compet_MAIORIGUAL").
  virtual std::string PegarVerificaSelecao() const { return {}; }
  // 1 editing module, 2 lookup twin.
  virtual int PegarTipoObjeto() const { return 1; }
  // The statement; the base selects every column of the table as T.
  virtual std::string TextoSQL() const;

  // ---- Life cycle (TnDM) and configuration hooks.
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void Refresh() override;
  void AtualizarRegistro(const std::string& filtroOuChave) override;
  int CodigoEmpresaDM() const override;

  virtual void AntesConfigurar() {}
  virtual void ConfigurarTabela() {}
  // One field, or every field when campo is null. The base applies the
  // field's definition (label, required, formats, value list, default).
  virtual void ConfigurarCampo(TnField* campo);
  // A new row's automatic values (campo null), or one field's again.
  virtual void ConfigurarAutoValor(TnField* campo);
  virtual void DepoisConfigurar() {}
  // The statement and its parameters just before it runs; the base has
  // added the selection conditions.
  virtual void PrepararSQL(std::string& sql, TnParametros& parametros);
  // The condition for one selection name: nullopt keeps the standard one,
  // an empty text drops it, any other text replaces it.
  virtual std::optional<std::string> CondicaoSelecao(const TnNomeSelecao& nome, const std::string& alias);
  // The row's checks before it is posted; field errors are EnField.
  virtual void ValidarDado();
  // Report parameters by report name.
  virtual TnParametros PegarParamRelatorios(const std::string& relatorio);
  // A lookup on a field is about to run with this filter (SQL condition).
  virtual void DepoisCriarFiltro(const TnField& campo, std::string& filtro);

  void ChecarConfigurarCampo(TnField& campo) { ConfigurarCampo(&campo); }
  void ChecarConfigurarAutoValor(TnField& campo) { ConfigurarAutoValor(&campo); }

  // ---- Field definitions and services.
  TnFieldDefinicao& GetDefinicao(std::string_view campo);
  bool TemDefinicao(std::string_view campo) const;
  // The looked-up row's result fields (";"-joined) for the field's value, or
  // an empty list when none (lookup class not registered, or no row).
  TnValores EdFindValueDataSetLookup(std::string_view campo, std::string_view camposResultado = {});
  void EdEnabledField(std::string_view campo, bool habilitado);
  void EdVisibleField(std::string_view campo, bool visivel);
  void EdRequiredField(std::string_view campo, bool obrigatorio);
  void EdReadOnlyField(std::string_view campo, bool somenteLeitura);
  void EdClearField(std::string_view campo);
  void CorrigirDisplayLabel(std::string_view campo);
  TnEstadoCampo EstadoCampo(std::string_view campo) const;
  TnEventosDefinicao& EventosDefinicao(std::string_view campo);
  void EntrarCampo(std::string_view campo);
  void SairCampo(std::string_view campo);
  void ClicarBotaoCampo(std::string_view campo);

  // ---- Selection.
  // The value of a selection name as published by the selection (pName,
  // else gName, else Name); empty when not selected.
  std::string ValorSelecao(std::string_view nome) const;

  // ---- Saving.
  // Posts, applies this module's changes and its open details' in one
  // transaction 1 and rethrows the first failure (an EnField keeps its field).
  void Gravar();
  // Cancels the edit and every pending change.
  void Cancelar();

  // ---- Details.
  void AddInfoDetalhe(TnInfoDetalhe info);
  const std::vector<TnInfoDetalhe>& InfoDetalhes() const { return infoDetalhes_; }
  // Creates (or finds) the detail module and links it to this module's
  // current row.
  TnDMClientDataSet& CriarDetalhe(const TnInfoDetalhe& info);
  TnDMClientDataSet& CriarDetalhe(std::string_view classe);
  TnDMClientDataSet* DmMaster() const { return mestre_; }
  const std::vector<TnDMClientDataSet*>& Detalhes() const { return detalhes_; }

 protected:
  // Called by the dataset events; kept apart so that tests of the framework
  // can follow the order.
  void AoNovoRegistro();
  void AoMudarCampo(TnField& campo);

 private:
  class TnFonte;
  class TnLinha;
  struct TnExpressoesCampo;
  friend class TnFonte;
  friend class TnLinha;

  void LigarEventos();
  void CriarDefinicoes();
  // A field's definition for reading (GetDefinicao hands it out for change).
  TnFieldDefinicao& DefinicaoDe(std::string_view campo);
  void CompilarExpressoes();
  void AplicarDefinicao(TnField& campo, const TnFieldDefinicao& def);
  void ProporCodigo(TnField& campo, const TnFieldDefinicao& def);
  void ValoresDaSelecao();
  void CarimbarRegistro();
  void ChecarListaDeValores(const TnField& campo, const TnFieldDefinicao& def) const;
  void ChecarLookup(TnField& campo, const TnFieldDefinicao& def);
  void AvaliarExpressoes(const TnField* mudou, bool novoRegistro);
  TnParametros ParametrosSelecao(std::string& sql);
  void LigarMestre(TnDMClientDataSet& mestre, const std::string& camposMestre, const std::string& camposDetalhe);
  void DesligarMestre();
  void AplicarNaTransacao();

  TnClientDataSet cds_;
  TnDataSetProvider provider_;
  std::unique_ptr<TnFonte> fonte_;
  std::map<std::string, std::shared_ptr<TnFieldDefinicao>, TnMenorSemCaixa> definicoes_;
  std::map<std::string, TnEstadoCampo, TnMenorSemCaixa> estados_;
  std::map<std::string, TnEventosDefinicao, TnMenorSemCaixa> eventosDefinicao_;
  std::vector<std::unique_ptr<TnExpressoesCampo>> expressoes_;
  std::vector<TnInfoDetalhe> infoDetalhes_;
  std::vector<TnDMClientDataSet*> detalhes_;
  TnDMClientDataSet* mestre_ = nullptr;
  std::vector<std::string> camposMestre_, camposDetalhe_;
  TnLigacaoEvento ligacaoMestre_ = 0;
  bool configurado_ = false;
  bool expressoesSujas_ = true;  // a definition was handed out for change since the last parse
  int avaliando_ = 0;
};

}  // namespace fw
